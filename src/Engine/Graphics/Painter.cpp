/*
 * Visuals do not draw straight to the screen here: their triangles, already turned into pixels,
 * are first gathered in `frame`, split into one share per visual and one piece per run of a
 * texture. DrawFrame then compares this record with `previous` to find the rectangles that differ,
 * and submits the recorded triangles once per rectangle, clipped to it. The drawing methods rely
 * on what DrawFrame sets before each visual's Draw: `current`, `toPixels`, `visiblePixels`, `clip`
 * and an open share. A solid picture over the whole screen can be kept in a canvas of its own and
 * copied from there. Swapping the two records comes last, since both the comparison and the kept
 * cover need the old one.
 */
#include "Engine/Graphics/Painter.h"

#include "Engine/Graphics/Camera.h"

#include <unordered_map>

namespace Engine {

namespace {
/// Beyond this many separate parts of the screen, the nearest two are drawn as one.
constexpr std::size_t MaxRedrawnParts = 4;
/// Past this share of the screen, the whole of it is drawn again in one go.
constexpr double MostRedrawnShare = 0.9;

using Platform::PixelRect;

// Widens before multiplying: two sides of 65536 would already overflow an int.
std::int64_t PixelsIn(const PixelRect& rect) {
    return std::int64_t{rect.width} * rect.height;
}

bool IsEmpty(const PixelRect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

// Rectangles that lie apart give a negative size and ones that merely touch give zero, so callers
// have to test the result with IsEmpty. For x 0, width 10 against x 15, width 5, the left is 15
// and the width 10 - 15 = -5.
PixelRect Overlap(const PixelRect& one, const PixelRect& other) {
    const int left = std::max(one.x, other.x);
    const int top = std::max(one.y, other.y);
    return {left, top, std::min(one.x + one.width, other.x + other.width) - left,
            std::min(one.y + one.height, other.y + other.height) - top};
}

PixelRect Around(const PixelRect& one, const PixelRect& other) {
    const int left = std::min(one.x, other.x);
    const int top = std::min(one.y, other.y);
    return {left, top, std::max(one.x + one.width, other.x + other.width) - left,
            std::max(one.y + one.height, other.y + other.height) - top};
}

/// Beyond any screen, and well within what a pixel count can hold.
constexpr float FarthestPixel = 1 << 24;

/// The pixels that `rect` reaches into, as far as any screen could. An empty one stays empty.
PixelRect PixelsOf(const Rect& rect) {
    // Converting a NaN or a float beyond int's range to int is undefined, so both are dealt with
    // before the cast.
    const auto pixel = [](float value) {
        return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, -FarthestPixel, FarthestPixel));
    };
    // Rounds outwards, so that pixels touched in part count: from 2.3 to 4.1 gives left 2 and
    // width 5 - 2 = 3.
    const int left = pixel(std::floor(rect.min.x));
    const int top = pixel(std::floor(rect.min.y));
    return {left, top, pixel(std::ceil(rect.max.x)) - left, pixel(std::ceil(rect.max.y)) - top};
}

/// Joins parts that overlap until none does, then the pairs that grow least until few enough are left.
void Join(std::vector<PixelRect>& parts) {
    // Each round joins one pair at most and then starts over, because a grown rectangle may
    // overlap one that was already compared. It ends because every join removes a part.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t one = 0; one < parts.size() && !joined; ++one) {
            for (std::size_t other = one + 1; other < parts.size() && !joined; ++other) {
                if (!IsEmpty(Overlap(parts[one], parts[other]))) {
                    parts[one] = Around(parts[one], parts[other]);
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(other));
                    joined = true;
                }
            }
        }
        // Reached with no overlaps left. A join made here may swallow pixels of a third part, so
        // `joined` sends the loop back to look for overlaps again.
        if (!joined && parts.size() > MaxRedrawnParts) {
            std::pair<std::int64_t, std::pair<std::size_t, std::size_t>> cheapest{
                std::numeric_limits<std::int64_t>::max(), {}};
            for (std::size_t one = 0; one < parts.size(); ++one) {
                for (std::size_t other = one + 1; other < parts.size(); ++other) {
                    // Growth is the number of pixels that neither part asked for. Two 10 by 10
                    // parts in one row at x 0 and x 20 fit in 30 by 10, so it is 300 - 100 - 100 =
                    // 100.
                    const std::int64_t growth =
                        PixelsIn(Around(parts[one], parts[other])) - PixelsIn(parts[one]) - PixelsIn(parts[other]);
                    cheapest = std::min(cheapest, {growth, {one, other}});
                }
            }
            const auto [one, other] = cheapest.second;
            // `other` is greater than `one`, so erasing it does not move the part that was just
            // widened.
            parts[one] = Around(parts[one], parts[other]);
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(other));
            joined = true;
        }
    }
}

// Tells apart several shares of one visual in the same frame, counted from 0 in drawing order.
struct ShareKey {
    const Visual* visual;
    int occurrence;

    bool operator==(const ShareKey&) const = default;
};

struct ShareKeyHash {
    std::size_t operator()(const ShareKey& key) const {
        return std::hash<const Visual*>{}(key.visual) ^ static_cast<std::size_t>(key.occurrence) * 0x9e3779b97f4a7c15U;
    }
};

}  // namespace

// The renderer is held by reference and has to outlive the painter, which gives its canvas back
// here.
Painter::~Painter() {
    if (cover.canvas != Platform::NoTexture) {
        renderer.DestroyTexture(cover.canvas);
    }
}

int Painter::DrawFrame(Platform::PixelSize resolution) {
    atlas.Trim();
    Sprite::DropUnusedPreparations();
    const Rect view = Camera::MainView();
    const Rect screen{{}, {static_cast<float>(resolution.width), static_cast<float>(resolution.height)}};
    const Vec2 scale = screen.max / view.Size();
    // World y grows upwards and pixel y downwards, hence the negative scale. With a view from (-8,
    // -4.5) to (8, 4.5) on 1600 by 900 pixels the scale is 100, and the view's top left lands on
    // (-8 * 100 + 800, 4.5 * -100 + 450) = (0, 0).
    worldToPixels = Affine::Of({-view.min.x * scale.x, view.max.y * scale.y}, 0, {scale.x, -scale.y});

    // After the swap at the end of the last frame, this record holds the frame before that one.
    // Clearing the lists keeps their memory for reuse.
    frame.vertices.clear();
    frame.indices.clear();
    frame.pieces.clear();
    frame.shares.clear();
    frame.frame = renderer.Frame();
    frame.resolution = resolution;
    frame.atlasGeneration = atlas.Generation();
    const std::vector<Placed> visuals = CollectVisuals();
    // What lies under a solid picture over the whole screen would only be painted over.
    const auto hidden = std::ranges::find_if(visuals.rbegin(), visuals.rend(),
                                             [&](const Placed& placed) { return HidesScreen(placed, screen); });
    const Visual* covering = hidden == visuals.rend() ? nullptr : hidden->visual;
    // The search runs from the topmost visual down. base() points one past the visual found, so
    // the step back makes the covering visual itself the first to be drawn.
    for (const Placed& placed :
         std::span(hidden == visuals.rend() ? visuals.begin() : hidden.base() - 1, visuals.end())) {
        visiblePixels = placed.clip ? worldToPixels.Bounds(*placed.clip).Intersection(screen) : screen;
        if (placed.alpha <= 0 || visiblePixels.IsEmpty()) {
            continue;
        }
        // No value means that pieces are drawn unclipped, so the clip of the visual before must
        // not linger.
        clip.reset();
        if (placed.clip) {
            const Vec2 size = visiblePixels.Size();
            clip = {RoundToInt(visiblePixels.min.x), RoundToInt(visiblePixels.min.y), RoundToInt(size.x),
                    RoundToInt(size.y)};
        }
        current = &placed;
        SetTransform(placed.toWorld);
        // The share is opened before Draw because UseTexture compares its first piece with the
        // number of pieces so far. EndShare fills in the end and the bounds.
        frame.shares.push_back({placed.visual, frame.pieces.size(), frame.pieces.size(), {}});
        Guarded([&] { placed.visual->Draw(*this); });
        EndShare();
    }
    // The covering visual may have drawn nothing, in which case its share is gone and another one
    // may be in front. It must also have drawn exactly one piece, since the cover keeps a single
    // texture with its triangles.
    frame.isCovered = covering && !frame.shares.empty() && frame.shares.front().visual == covering &&
                      frame.shares.front().endPiece == frame.shares.front().firstPiece + 1;
    redrawn = Changes({0, 0, resolution.width, resolution.height});
    int drawCalls = 0;
    // Asked once, before anything is submitted, because it may redraw the canvas. When nothing
    // changed it is not asked at all, and the canvas stays as it is.
    const bool isCoverKept = !redrawn.empty() && IsCoverKept();
    for (const PixelRect& part : redrawn) {
        const bool isWholeScreen = redrawn.size() == 1 && part == PixelRect{0, 0, resolution.width, resolution.height};
        drawCalls += Submit(part, isWholeScreen, isCoverKept);
    }
    std::swap(previous, frame);
    return drawCalls;
}

// Closes the share that DrawFrame opened, while `visiblePixels` still belongs to its visual. A
// visual that drew nothing leaves no share, so the remaining ones have at least one piece.
void Painter::EndShare() {
    Share& share = frame.shares.back();
    share.endPiece = frame.pieces.size();
    if (share.firstPiece == share.endPiece) {
        frame.shares.pop_back();
        return;
    }
    // Pieces follow each other without gaps, so each ends where the next begins. With pieces
    // starting at vertices 0 and 4 and 10 vertices in all, the ends are 4 and 10.
    for (std::size_t index = share.firstPiece; index < share.endPiece; ++index) {
        const bool isLast = index + 1 == share.endPiece;
        frame.pieces[index].endVertex = isLast ? frame.vertices.size() : frame.pieces[index + 1].firstVertex;
        frame.pieces[index].endIndex = isLast ? frame.indices.size() : frame.pieces[index + 1].firstIndex;
    }
    // Starts inside out, so that the first vertex sets both corners.
    Rect touched{Vec2::All(std::numeric_limits<float>::max()), Vec2::All(std::numeric_limits<float>::lowest())};
    for (std::size_t index = frame.pieces[share.firstPiece].firstVertex; index < frame.vertices.size(); ++index) {
        const Platform::Vertex& vertex = frame.vertices[index];
        touched = {{std::min(touched.min.x, vertex.x), std::min(touched.min.y, vertex.y)},
                   {std::max(touched.max.x, vertex.x), std::max(touched.max.y, vertex.y)}};
    }
    share.bounds = Overlap(PixelsOf(touched), PixelsOf(visiblePixels));
}

// The result points into the record's own lists, and holds only until they change or grow.
Painter::Triangles Painter::TrianglesOf(const Record& record, const Piece& piece) {
    return {std::span(record.vertices).subspan(piece.firstVertex, piece.endVertex - piece.firstVertex),
            std::span(record.indices).subspan(piece.firstIndex, piece.endIndex - piece.firstIndex),
            static_cast<int>(piece.firstVertex)};
}

// Compares indices relative to each side's base, so that a drawing stays equal when visuals before
// it add or drop vertices. Indices 40, 41, 42 from base 40 match 12, 13, 14 from base 12.
bool Painter::Triangles::operator==(const Triangles& other) const {
    return std::ranges::equal(vertices, other.vertices) &&
           std::ranges::equal(
               indices, other.indices, {}, [this](int index) { return index - base; },
               [&other](int index) { return index - other.base; });
}

// `before` has to be a share of `previous` and `now` one of `frame`, as their piece numbers are
// looked up in those records.
bool Painter::IsSameDrawing(const Share& before, const Share& now) const {
    if (before.endPiece - before.firstPiece != now.endPiece - now.firstPiece) {
        return false;
    }
    for (std::size_t index = 0; index < now.endPiece - now.firstPiece; ++index) {
        const Piece& old = previous.pieces[before.firstPiece + index];
        const Piece& piece = frame.pieces[now.firstPiece + index];
        if (old.texture != piece.texture || old.clip != piece.clip ||
            TrianglesOf(previous, old) != TrianglesOf(frame, piece)) {
            return false;
        }
    }
    return true;
}

// Starts from the whole screen unless the renderer still holds the recorded frame, at the same
// size and atlas generation. Otherwise it matches shares by visual and occurrence, and gathers the
// bounds of those that are new, gone, different or moved in the order. An empty result means that
// nothing has to be drawn.
std::vector<PixelRect> Painter::Changes(PixelRect screen) const {
    if (!renderer.Holds(previous.frame) || previous.resolution != frame.resolution ||
        previous.atlasGeneration != frame.atlasGeneration) {
        return {screen};
    }
    // A pixel is as it was when the same visuals, each drawing the same, touch it in the same order.
    std::unordered_map<ShareKey, std::size_t, ShareKeyHash> before;
    std::unordered_map<const Visual*, int> seen;
    for (std::size_t index = 0; index < previous.shares.size(); ++index) {
        before.emplace(ShareKey{previous.shares[index].visual, seen[previous.shares[index].visual]++}, index);
    }
    seen.clear();
    std::vector<bool> isMatched(previous.shares.size());
    std::vector<PixelRect> changes;
    const auto add = [&](const PixelRect& part) {
        if (const PixelRect visible = Overlap(part, screen); !IsEmpty(visible)) {
            changes.push_back(visible);
        }
    };
    // The furthest place in the old order matched so far; a share from before it has changed
    // places with another. If A, B, C becomes B, A, C, then B sets this to 1, A at 0 falls behind
    // it and is redrawn, and C at 2 passes.
    std::size_t latest = 0;
    for (const Share& share : frame.shares) {
        const auto found = before.find({share.visual, seen[share.visual]++});
        if (found == before.end()) {
            add(share.bounds);
            continue;
        }
        const Share& old = previous.shares[found->second];
        isMatched[found->second] = true;
        if (found->second < latest || !IsSameDrawing(old, share)) {
            // The old bounds are needed as well, to uncover what lay under the place that the
            // visual has left.
            add(old.bounds);
            add(share.bounds);
        }
        latest = std::max(latest, found->second);
    }
    for (std::size_t index = 0; index < previous.shares.size(); ++index) {
        if (!isMatched[index]) {
            add(previous.shares[index].bounds);
        }
    }
    // Once joined, the parts do not overlap, so the sum below counts no pixel twice.
    Join(changes);
    std::int64_t changed = 0;
    for (const PixelRect& part : changes) {
        changed += PixelsIn(part);
    }
    return static_cast<double>(changed) > MostRedrawnShare * static_cast<double>(PixelsIn(screen)) ? std::vector{screen}
                                                                                                   : changes;
}

// Answers from the canvas if it matches, and otherwise redraws it once the picture has been the
// same for two frames running. When this returns false, Submit draws the cover from its triangles
// like any other share. Drawing into the canvas is not part of the count that DrawFrame returns.
bool Painter::IsCoverKept() {
    if (!frame.isCovered) {
        return false;
    }
    const Share& share = frame.shares.front();
    const Piece& piece = frame.pieces[share.firstPiece];
    const Triangles drawn = TrianglesOf(frame, piece);
    // RedrawAll clears `cover.visual`, which makes this comparison fail. The cover's indices count
    // from 0, the default base.
    const bool isSame = cover.canvas != Platform::NoTexture && cover.size == frame.resolution &&
                        cover.visual == share.visual && cover.texture == piece.texture &&
                        cover.atlasGeneration == frame.atlasGeneration &&
                        Triangles{cover.vertices, cover.indices} == drawn;
    if (isSame) {
        return true;
    }
    // A picture that changes from frame to frame is drawn as it is, and kept once it is still.
    const bool isStill = previous.isCovered && previous.shares.front().visual == share.visual &&
                         IsSameDrawing(previous.shares.front(), share);
    if (!isStill) {
        return false;
    }
    if (cover.canvas == Platform::NoTexture || cover.size != frame.resolution) {
        if (cover.canvas != Platform::NoTexture) {
            renderer.DestroyTexture(cover.canvas);
        }
        cover.canvas = renderer.CreateCanvas(frame.resolution);
        cover.size = frame.resolution;
    }
    cover.visual = share.visual;
    cover.texture = piece.texture;
    cover.atlasGeneration = frame.atlasGeneration;
    cover.vertices.assign(drawn.vertices.begin(), drawn.vertices.end());
    cover.indices.clear();
    // The copied vertices start at 0 in their own list, so the frame's offset is taken off.
    for (const int index : drawn.indices) {
        cover.indices.push_back(index - drawn.base);
    }
    renderer.DrawInto(cover.canvas);
    renderer.Clear({0, 0, frame.resolution.width, frame.resolution.height});
    renderer.Draw(piece.texture, cover.vertices, cover.indices, std::nullopt);
    // Ends the drawing into the canvas. Submit's draws come next and would otherwise land in it
    // too.
    renderer.DrawInto(Platform::NoTexture);
    return true;
}

// Draws the recorded shares that reach into `area`, in their order, and returns the number of draw
// calls. Neighbouring pieces with the same texture and clip go out as one batch, even across
// visuals.
int Painter::Submit(PixelRect area, bool isWholeScreen, bool isCoverKept) {
    int drawCalls = 0;
    // Where a kept cover is drawn, it replaces every pixel, and around the frame nothing has changed.
    if (isWholeScreen || !isCoverKept) {
        renderer.Clear(area);
    }
    if (isCoverKept) {
        const Vec2 size{static_cast<float>(frame.resolution.width), static_cast<float>(frame.resolution.height)};
        const Rect part{{static_cast<float>(area.x), static_cast<float>(area.y)},
                        {static_cast<float>(area.x + area.width), static_cast<float>(area.y + area.height)}};
        std::array<Platform::Vertex, 4> corners{};
        for (int corner = 0; corner < 4; ++corner) {
            const Vec2 at{corner == 1 || corner == 2 ? part.max.x : part.min.x, corner >= 2 ? part.max.y : part.min.y};
            // The canvas has the frame's size, so a pixel's place divided by that size is its
            // place in the picture: x 400 of 1600 gives 0.25. Each part thus copies just its own
            // pixels.
            corners[corner] = {at.x, at.y, 0xff, 0xff, 0xff, 0xff, at.x / size.x, at.y / size.y};
        }
        constexpr std::array quad{0, 1, 2, 0, 2, 3};
        renderer.Draw(cover.canvas, corners, quad, std::nullopt);
        ++drawCalls;
    }
    Platform::TextureId texture = Platform::NoTexture;
    std::optional<PixelRect> batchClip;
    std::size_t firstVertex = 0;
    std::size_t endVertex = 0;
    // Sends the batch with its indices counted from the batch's first vertex: in a batch starting
    // at vertex 40, index 42 becomes 2. The vertices go as one stretch, which may include those of
    // skipped shares that no index refers to. It reads the batch's variables by reference, so it
    // has to run before they are set for the next piece.
    const auto flush = [&] {
        if (!batchIndices.empty()) {
            for (int& index : batchIndices) {
                index -= static_cast<int>(firstVertex);
            }
            renderer.Draw(texture, std::span(frame.vertices).subspan(firstVertex, endVertex - firstVertex),
                          batchIndices, batchClip);
            ++drawCalls;
        }
        batchIndices.clear();
    };
    // The kept cover has already stood in for the first share.
    for (std::size_t each = isCoverKept ? 1 : 0; each < frame.shares.size(); ++each) {
        const Share& share = frame.shares[each];
        if (!isWholeScreen && IsEmpty(Overlap(share.bounds, area))) {
            continue;
        }
        for (std::size_t index = share.firstPiece; index < share.endPiece; ++index) {
            const Piece& piece = frame.pieces[index];
            std::optional<PixelRect> wanted = piece.clip;
            if (!isWholeScreen) {
                // Keeps a piece from painting outside the part, where the pixels of the last frame
                // still stand.
                wanted = piece.clip ? Overlap(*piece.clip, area) : area;
            }
            if (wanted && IsEmpty(*wanted)) {
                continue;
            }
            // The test for an empty batch matters for the first piece: one without texture or clip
            // equals the starting values, and `firstVertex` would not be set.
            if (piece.texture != texture || wanted != batchClip || batchIndices.empty()) {
                flush();
                texture = piece.texture;
                batchClip = wanted;
                firstVertex = piece.firstVertex;
            }
            endVertex = piece.endVertex;
            batchIndices.insert(batchIndices.end(),
                                frame.indices.begin() + static_cast<std::ptrdiff_t>(piece.firstIndex),
                                frame.indices.begin() + static_cast<std::ptrdiff_t>(piece.endIndex));
        }
    }
    flush();
    return drawCalls;
}

void Painter::Quad(const Sprite& sprite, const Rect& rect, Color color, const Rect& part) {
    if (!sprite || color.a <= 0 || IsOutOfSight(rect)) {
        return;
    }
    // The stretch is units drawn per unit of the picture. Half the width of a 200 by 100 picture
    // over a 50 by 50 rectangle gives 50 / (200 * 0.5) = 0.5 across and 50 / (100 * 1) = 0.5 up.
    const Atlas::Region region = RegionOf(sprite, rect.Size() / (sprite.Size() * part.Size()));
    AddQuad({region.texture, {region.uv.At(part.min), region.uv.At(part.max)}}, rect, color);
}

// Cuts the picture into three by three cells at its borders. Corners keep their proportions, edges
// stretch one way and the middle both ways.
void Painter::Sliced(const Sprite& sprite, const Rect& rect, Color color, float borderScale) {
    if (!sprite || color.a <= 0 || IsOutOfSight(rect)) {
        return;
    }
    const Vec2 near{sprite.Slice().left, sprite.Slice().bottom};
    const Vec2 far{sprite.Slice().right, sprite.Slice().top};
    // Borders that do not fit shrink together, so that corners stay round.
    const Vec2 borders = near + far;
    // With borders of 30 on either side and a rectangle 30 wide, the scale drops from 1 to 30 / 60
    // = 0.5. Each border is then 15 wide and the middle column is empty, which the loop below
    // skips.
    const float scale = std::min({borderScale, borders.x > 0 ? rect.Size().x / borders.x : borderScale,
                                  borders.y > 0 ? rect.Size().y / borders.y : borderScale});
    const Atlas::Region region = RegionOf(sprite, Vec2::All(scale));
    const std::array stops{rect.min, rect.min + near * scale, rect.max - far * scale, rect.max};
    const std::array uvs{region.uv.min, region.uv.At(near / sprite.Size()),
                         region.uv.At(Vec2::All(1) - far / sprite.Size()), region.uv.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            if (!cell(stops).IsEmpty()) {
                AddQuad({region.texture, cell(uvs)}, cell(stops), color);
            }
        }
    }
}

// `rect` serves only to skip a mesh that is out of sight; the points are not cut to it. `places`
// needs an entry for each point.
void Painter::Mesh(const Sprite& sprite, const Rect& rect, Vec2 stretch, Color color, std::span<const Vec2> points,
                   std::span<const Vec2> places, std::span<const int> triangles) {
    if (!sprite || color.a <= 0 || IsOutOfSight(rect)) {
        return;
    }
    const Atlas::Region region = RegionOf(sprite, stretch);
    UseTexture(region.texture);
    // Indices go in before the vertices, while the vertex count is still the number of this mesh's
    // first one.
    for (const int index : triangles) {
        frame.indices.push_back(static_cast<int>(frame.vertices.size()) + index);
    }
    for (std::size_t index = 0; index < points.size(); ++index) {
        AddVertex(points[index], region.uv.At(places[index]), color);
    }
}

// Works like Mesh, with one entry in `colors` for each point. Fully transparent shapes are
// recorded as well, since there is no single colour to test.
void Painter::Shape(const Rect& rect, std::span<const Vec2> points, std::span<const Color> colors,
                    std::span<const int> triangles) {
    if (IsOutOfSight(rect)) {
        return;
    }
    UseTexture(Platform::NoTexture);
    for (const int index : triangles) {
        frame.indices.push_back(static_cast<int>(frame.vertices.size()) + index);
    }
    for (std::size_t index = 0; index < points.size(); ++index) {
        AddVertex(points[index], {}, colors[index]);
    }
}

void Painter::Glyph(char32_t character, Vec2 pen, float size, Color color, bool outline) {
    if (IsOutOfSight(Rect::Around(pen, Vec2::All(2 * size)))) {
        return;
    }
    // The atlas is asked for the height in pixels: size 0.5 at 100 pixels per unit gives 50. The
    // glyph's box is in multiples of `size`, hence the scaling below.
    const Atlas::Glyph& glyph = atlas.Get(character, size * toPixels.yAxis.Length(), outline);
    if (!glyph.box.IsEmpty()) {
        AddQuad(glyph.region, {pen + glyph.box.min * size, pen + glyph.box.max * size},
                glyph.isColour ? Color{}.WithAlpha(color.a) : color);
    }
}

// Asks for the picture at the scale of its more enlarged axis. A stretch of 0.01 by 0.02 at 100
// pixels per unit gives 1 and 2, so 2 is used for both.
Atlas::Region Painter::RegionOf(const Sprite& sprite, Vec2 stretch) {
    return atlas.Get(sprite, std::max(stretch.x * toPixels.xAxis.Length(), stretch.y * toPixels.yAxis.Length()));
}

// Has to run before the vertices and indices it is meant for are added, since a new piece notes
// where they start. The first piece of a share is always new, even if the share before ended with
// the same texture, so that shares can be compared and skipped on their own. The ends stay 0 until
// EndShare.
void Painter::UseTexture(Platform::TextureId wanted) {
    const Share& share = frame.shares.back();
    if (share.firstPiece == frame.pieces.size() || frame.pieces.back().texture != wanted) {
        frame.pieces.push_back({wanted, clip, frame.vertices.size(), 0, frame.indices.size(), 0});
    }
}

void Painter::AddQuad(const Atlas::Region& region, const Rect& rect, Color color) {
    UseTexture(region.texture);
    for (const int corner : {0, 1, 2, 0, 2, 3}) {
        frame.indices.push_back(static_cast<int>(frame.vertices.size()) + corner);
    }
    // This order has to match the indices above: 0, 1, 2 and 0, 2, 3 share the diagonal from
    // bottom left to top right.
    for (const Vec2 corner : {Anchor::BottomLeft, Anchor::BottomRight, Anchor::TopRight, Anchor::TopLeft}) {
        AddVertex(rect.At(corner), region.uv.At(corner), color);
    }
}

// Colours are stored multiplied by their opacity, which includes that of the placed visual. A
// channel of 0.5 at opacity 0.5 becomes 0.25 * 255 + 0.5 = 64.25, stored as 64, and the opacity
// itself is stored as 128.
void Painter::AddVertex(Vec2 point, Vec2 uv, Color color) {
    const Vec2 pixel = toPixels * point;
    const float alpha = Clamp01(color.a * current->alpha);
    const auto byte = [alpha](float channel) {
        return static_cast<std::uint8_t>(Clamp01(channel) * alpha * 255 + 0.5f);
    };
    frame.vertices.push_back({pixel.x, pixel.y, byte(color.r), byte(color.g), byte(color.b), byte(1), uv.x, uv.y});
}

// A turned rectangle is refused because its bounds reach further than the rectangle itself. This
// runs before `current` and `toPixels` are set for the visual, so it works from `placed` and
// `worldToPixels`.
bool Painter::HidesScreen(const Placed& placed, const Rect& screen) const {
    const Affine toScreen = worldToPixels * placed.toWorld;
    const bool isUpright = toScreen.xAxis.y == 0 && toScreen.yAxis.x == 0;
    const Rect covered = toScreen.Bounds(placed.rect);
    return !placed.clip && placed.alpha >= 1 && isUpright && covered.min.x <= screen.min.x &&
           covered.min.y <= screen.min.y && covered.max.x >= screen.max.x && covered.max.y >= screen.max.y &&
           placed.visual->IsOpaque(*this);
}

// An empty rectangle counts as out of sight, which also spares the callers from drawing without a
// size.
bool Painter::IsOutOfSight(const Rect& rect) const {
    return rect.IsEmpty() || toPixels.Bounds(rect).Intersection(visiblePixels).IsEmpty();
}

}  // namespace Engine
