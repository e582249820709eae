/*
 * Fills the item records from their content table, finds the item that belongs to a resource, and
 * gives sprites to callers as tasks.
 */
#include "Game/Database/ItemTable.h"

#include "Game/Frameworks/Utilities/Enum.h"
#include "Game/Prelude.h"

// The address is taken by value because the coroutine can suspend, and its frame must own the text
// until it resumes.
Task<Engine::Sprite> ItemEntity::Load(std::string address) {
    if (!address.empty()) {
        co_await NextFrame();
    }
    co_return Engine::Sprite(address);
}

std::string ItemEntity::ToString() const {
    return fmt::format("{} {} {}", type, id, EnumName(resourceType));
}

void ItemTable::GetDatabase() {
    AddRows(DB_Item::MetaDefault(), "ID", [](const Database::Row& row) {
        return ItemEntity{.type = row.Text("Type"),
                          .id = row.Text("ID"),
                          .description = row.Text("Description"),
                          .bigIcon = row.Text("BigIcon"),
                          .smallIcon = row.Text("SmallIcon"),
                          .itemIcon = row.Text("ItemIcon"),
                          .texture = row.Text("Texture"),
                          .resourceType = row.Enumeration<DataManagement::EResource>("ResourceType")};
    });
}

const ItemEntity& ItemTable::ItemOf(DataManagement::EResource resource) const {
    // The enumerator's name is the key, so renaming a resource or its ID cell without the other
    // makes this lookup fail.
    const ItemEntity* item = Get(std::string(EnumName(resource)));
    if (!item) {
        Fail("tables/Item.table has no row for the resource {}", EnumName(resource));
    }
    return *item;
}
