#pragma once

#include <string>

class Fields;

/// An exchange rate, given by a catalogue item that costs sunlight and pays out gold.
class Transaction {
public:
    Transaction() = default;
    explicit Transaction(std::string refProduct) : _refProduct(std::move(refProduct)) {}

    void Describe(Fields& fields);

    /// Exchanges one unit; false when the wallet cannot pay for it.
    bool TransactionSunlightToGold() const;
    int GetPrice() const;
    int GetConvectorGold() const;

private:
    std::string _refProduct;
};
