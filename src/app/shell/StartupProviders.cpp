#include "shell/StartupProviders.h"

#include "core/PreferenceStore.h"
#include "shell/RefHolder.h"
#include "shell/WindowScope.h"
#include "stores/AppDatabase.h"

const Provider<RefHolderMark> refHolderProvider{QStringLiteral("refHolderProvider"), false, [](Ref& ref) {
                                                    RefHolder::setRef(&ref.container());
                                                    return std::make_shared<RefHolderMark>();
                                                }};

const Provider<FutureValue<PreferenceStore*>> sharedPreferencesProvider{
    QStringLiteral("sharedPreferencesProvider"), false, [](Ref&) {
        return std::make_shared<FutureValue<PreferenceStore*>>(
            []() -> QCoro::Task<PreferenceStore*> { co_return &PreferenceStore::instance(); });
    }};

const Provider<FutureValue<bool>> appStartupProvider{
    QStringLiteral("appStartupProvider"), false, [](Ref& ref) {
        ProviderContainer* container = &ref.container();
        return std::make_shared<FutureValue<bool>>([container]() -> QCoro::Task<bool> {
            container->read(refHolderProvider);
            co_await container->read(sharedPreferencesProvider).future();
            co_return true;
        });
    }};

const Provider<WindowScope*> navigatorKeyProvider{QStringLiteral("navigatorKeyProvider"), false, [](Ref&) {
                                                      return std::make_shared<WindowScope*>(WindowScope::main());
                                                  }};

const Provider<AppDatabase> appDatabaseProvider{QStringLiteral("appDatabaseProvider"), false,
                                                [](Ref&) { return std::make_shared<AppDatabase>(); }};
