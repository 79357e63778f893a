#pragma once

#include "datalayer/workstation.h"

namespace korvel {

struct SurveyOptions {
    Date validity;
    /// Otherwise the list price is 0.
    bool listPriceIsLastCost = false;
};

struct SurveyProgress {
    enum class Stage { Survey, Compositions };

    Stage stage;
    int product; ///< from 1
    int products;
};
/// Called before each stage of each product.
using SurveyObserver = std::function<void(const SurveyProgress&)>;

enum class SurveyOutcome {
    Created,
    NothingToDo,
    Failed, ///< each failure has been reported, and what could be written stays
};

/// Gives every product that has no price survey one, for its supplier, with one composition for each standard
/// survey type. A product gets all of them or nothing.
SurveyOutcome createPriceSurveys(Workstation& ws, const SurveyOptions& options, const SurveyObserver& observer);

} // namespace korvel
