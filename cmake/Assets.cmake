# Lays out build/<preset>/assets, where the programs look: art and sounds are baked into it, fonts come from their
# packages, and everything else links back to assets/, so that an edited table needs no build.

set(ASSET_SOURCE ${PROJECT_SOURCE_DIR}/assets)
set(ASSET_DIR ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSET_DIR}/fonts)

file(GLOB text_assets CONFIGURE_DEPENDS RELATIVE ${ASSET_SOURCE} ${ASSET_SOURCE}/*)
list(REMOVE_ITEM text_assets art sounds)
foreach(entry ${text_assets})
    file(CREATE_LINK ${ASSET_SOURCE}/${entry} ${ASSET_DIR}/${entry} SYMBOLIC)
endforeach()

# A character is drawn from the first of these fonts that has it: the game's own letters; Latin, Greek and Cyrillic
# to match; emoji in colour; Chinese, Japanese and Korean.
find_file(MAIN_FONT Dosis-ExtraBold.otf PATHS /usr/share/fonts/opentype/dosis REQUIRED)
find_file(FALLBACK_FONT Lato-Black.ttf PATHS /usr/share/fonts/truetype/lato REQUIRED)
find_file(EMOJI_FONT NotoColorEmoji.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)
find_file(CJK_FONT wqy-microhei.ttc PATHS /usr/share/fonts/truetype/wqy REQUIRED)
file(COPY_FILE ${MAIN_FONT} ${ASSET_DIR}/fonts/main.otf ONLY_IF_DIFFERENT)
file(COPY_FILE ${FALLBACK_FONT} ${ASSET_DIR}/fonts/fallback.ttf ONLY_IF_DIFFERENT)
file(COPY_FILE ${EMOJI_FONT} ${ASSET_DIR}/fonts/emoji.ttf ONLY_IF_DIFFERENT)
file(COPY_FILE ${CJK_FONT} ${ASSET_DIR}/fonts/cjk.ttc ONLY_IF_DIFFERENT)

foreach(kind art sounds)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ASSET_SOURCE}/${kind}/*)
    set(baker ${PROJECT_SOURCE_DIR}/tools/${kind}/bake.py)
    add_custom_command(
        OUTPUT ${ASSET_DIR}/${kind}/index.json
        COMMAND ${PYTHON} ${baker} ${ASSET_SOURCE}/${kind} ${ASSET_DIR}/${kind}
        DEPENDS ${baker} ${sources}
        COMMENT "Baking ${kind}")
endforeach()
add_custom_target(tormelk_assets DEPENDS ${ASSET_DIR}/art/index.json ${ASSET_DIR}/sounds/index.json)
