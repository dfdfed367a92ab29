#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// A timed sale: it lowers the prices of shared catalogue items, and puts them back when its end has come.
class ShopSaleController : public Component {
public:
    /// True when a sale starts, false when it ends.
    static inline Event<bool> SaleStart;

    /// Made on first use; it outlives scene loads.
    static ShopSaleController& Instance();

    bool IsActiveSale() const { return _isActivateSale; }
    /// The time left, as text.
    const std::string& EndTime() const { return _endTime; }
    int TimerEnd() const { return _timerEnd; }
    /// Starts a sale that lasts until this unix time.
    void SetTimerEnd(int unixTime);
    /// Sale prices by catalogue id. They replace those given before.
    void SetSaleItems(const std::map<std::string, int>& prices);
    void EndSale();

private:
    void OnUpdate() override;
    void RestorePrices();

    static inline Ref<ShopSaleController> _instance;

    bool _isActivateSale = false;
    std::string _endTime;
    int _timerEnd = 0;
    std::vector<std::string> _listSaleItems;
};
