/*
 * Checks that a delegate calls the right method on the right object however it was bound, and when
 * two delegates count as equal. Bound functions write a line into a global list, naming the body
 * that ran, the argument and a string read from the object. A wrong override or a badly adjusted
 * object pointer therefore shows up in the text. One parameterised test runs through the ways of
 * binding; a plain test covers equality and emptiness.
 */
#include "engine/Delegate.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Call = Engine::Delegate<void(int)>;

// Global, so that the free function can write to it too; the fixture clears it before each case.
std::vector<std::string> g_calls;

class Base {
public:
    virtual ~Base() = default;
    virtual void Virtual(int v) { g_calls.push_back("Base::Virtual " + std::to_string(v) + " " + _name); }
    void Plain(int v) { g_calls.push_back("Base::Plain " + std::to_string(v) + " " + _name); }
    void Const(int v) const { g_calls.push_back("Base::Const " + std::to_string(v) + " " + _name); }

protected:
    std::string _name = "base";
};

class Other {
public:
    virtual ~Other() = default;
    void Second(int v) { g_calls.push_back("Other::Second " + std::to_string(v) + " " + _tag); }

private:
    std::string _tag = "other";
};

// Other sits at an offset inside Derived, so its methods need the object adjusted.
class Derived : public Base, public Other {
public:
    // Replaces the base's string, so a line ending in "derived" shows that the method read this
    // object.
    Derived() { _name = "derived"; }
    void Virtual(int v) override { g_calls.push_back("Derived::Virtual " + std::to_string(v) + " " + _name); }
};

void Free(int v) { g_calls.push_back("Free " + std::to_string(v)); }

// Holds a maker instead of a finished delegate, because the object to bind lives only in the test
// body. The expected text is the one for argument 1.
struct CallCase {
    const char* Name;
    std::function<Call(Derived&)> Make;
    std::string Expected;
};
// Found by GoogleTest when it prints a parameter, so failures show the case's name.
void PrintTo(const CallCase& c, std::ostream* os) { *os << c.Name; }

class DelegateCallTest : public ::testing::TestWithParam<CallCase> {
protected:
    void SetUp() override { g_calls.clear(); }
};

// Each way of binding reaches the same method on the same object it would reach when called
// directly (an override through a base's method, a second base's method on its own part).
TEST_P(DelegateCallTest, CallsTheBoundMethodOnItsObject) {
    Derived object;
    const Call call = GetParam().Make(object);
    // The original and the copy are both called, so a copy must carry its target with it.
    const Call copy = call;
    call(1);
    copy(2);
    std::string expected2 = GetParam().Expected;
    // Turns the first " 1" into " 2", as in "Base::Plain 1 derived" to "Base::Plain 2 derived". An
    // expected text without " 1" would make replace throw.
    expected2.replace(expected2.find(" 1"), 2, " 2");
    EXPECT_EQ(g_calls, (std::vector<std::string>{GetParam().Expected, expected2}));
}

// The casts choose which part of the object is bound. SecondBaseAsDerived gives the whole object
// and a method pointer converted to the derived class, so the offset has to come from the method
// pointer. Case names become test names and must be unique, of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Delegate, DelegateCallTest,
    ::testing::Values(
        CallCase{"Plain", [](Derived& d) { return Call(static_cast<Base*>(&d), &Base::Plain); }, "Base::Plain 1 derived"},
        CallCase{"Const", [](Derived& d) { return Call(static_cast<const Base*>(&d), &Base::Const); }, "Base::Const 1 derived"},
        CallCase{"VirtualOverride", [](Derived& d) { return Call(static_cast<Base*>(&d), &Base::Virtual); }, "Derived::Virtual 1 derived"},
        CallCase{"SecondBase", [](Derived& d) { return Call(static_cast<Other*>(&d), &Other::Second); }, "Other::Second 1 other"},
        CallCase{"SecondBaseAsDerived", [](Derived& d) { return Call(&d, static_cast<void (Derived::*)(int)>(&Other::Second)); },
                 "Other::Second 1 other"},
        CallCase{"Function", [](Derived&) { return Call(&Free); }, "Free 1"},
        CallCase{"Callable", [](Derived&) { return Call::FromCallable([](int v) { g_calls.push_back("Lambda " + std::to_string(v)); }); },
                 "Lambda 1"}),
    [](const ::testing::TestParamInfo<CallCase>& param) { return std::string(param.param.Name); });

TEST(DelegateTest, EqualByTargetAndMethodOnly) {
    Derived a, b;
    EXPECT_EQ(Call(static_cast<Base*>(&a), &Base::Plain), Call(static_cast<Base*>(&a), &Base::Plain));
    // The same method on another object is a different delegate, and so is another method on the
    // same object.
    EXPECT_FALSE(Call(static_cast<Base*>(&a), &Base::Plain) == Call(static_cast<Base*>(&b), &Base::Plain));
    EXPECT_FALSE(Call(static_cast<Base*>(&a), &Base::Plain) == Call(static_cast<Base*>(&a), &Base::Virtual));
    EXPECT_EQ(Call(&Free), Call(&Free));
    const auto lambda = Call::FromCallable([](int) {});
    const auto copy = lambda;
    EXPECT_EQ(lambda, copy);
    // A delegate made from a callable equals its own copies, but not one made separately, even if
    // both do the same.
    EXPECT_FALSE(lambda == Call::FromCallable([](int) {}));
    EXPECT_FALSE(static_cast<bool>(Call()));
}

} // namespace
