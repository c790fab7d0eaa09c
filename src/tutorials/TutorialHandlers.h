#pragma once

namespace Quarvel::Tutorials {

// What components beside an executor or a step do around it. Each runs in component order.

class ITutorialStartHandler {
public:
    virtual ~ITutorialStartHandler() = default;
    virtual void BeforeTutorialStart() = 0;
};

// Also runs on a forced stop, so it undoes what the start handler did.
class ITutorialCompleteHandler {
public:
    virtual ~ITutorialCompleteHandler() = default;
    virtual void AfterTutorialComplete() = 0;
};

class IStartStepHandler {
public:
    virtual ~IStartStepHandler() = default;
    virtual void BeforeStepStart() = 0;
};

// Also runs on a forced stop of the step's tutorial.
class ICompleteStepHandler {
public:
    virtual ~ICompleteStepHandler() = default;
    virtual void AfterStepComplete() = 0;
};

} // namespace Quarvel::Tutorials
