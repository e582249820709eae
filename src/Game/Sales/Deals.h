#pragma once

#include "Game/Prelude.h"

/// Creates the hot deal after certain levels, and opens the home screen's sale pop-ups.
class FlashSaleStartHandler final : public Component {
public:
    void OnCreate() override;

private:
    Task<> OnHomeLoaded(int loadCount);
    bool IsHomeSaleDue() const;
    void OpenHomeSale();

    // For the whole run.
    static inline bool IsAppOpenSaleActivated = false;
    static inline double LastHomeSaleCreate = -99999;  ///< Game time.
    static inline int StartCount = 0;                  ///< Home loads that found the store ready.
};

/// Creates the day's one flash sale, for a player who has won enough levels today and has bought little.
class FlashSaleDistributor final : public Component {
public:
    void OnCreate() override;
};
