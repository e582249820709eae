#include "Game/Store/Store.h"

#include "Game/Store/Catalogue.h"
#include "Game/Store/IAPService.h"

void Store::Register() {
    Assets::Register<IAPPackageSO>(Service::IAPService::IAP_PACKAGE_PATH, IAPPackageSO::FromTable);
}
