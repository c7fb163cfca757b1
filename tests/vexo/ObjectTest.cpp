/*
 * Checks the lifetime of counted objects, the refusal of null pointers and wrong casts, and the
 * wording of errors.
 */
#include "vexo/Object.h"

#include "tests/support/Errors.h"

#include <gmock/gmock.h>

#include <functional>

namespace Vexo {
namespace {

struct ILeft : virtual IObject {};
struct IRight : virtual IObject {};

// Virtual inheritance leaves a single IObject, so holders of either side share one count.
struct CBoth : ILeft, IRight {
    std::function<void()> onDestruction;

    ~CBoth() override { onDestruction(); }
};

TEST(Object, DiesOnceWithItsLastHolderWhichIsAlreadyNull)
{
    CPtr<CBoth> both = MakePtr<CBoth>();
    CPtr<IRight> right = both;
    int deaths = 0;
    both->onDestruction = [&] {
        ++deaths;
        // Runs inside the destructor, when the pointer being reset must already read as null.
        EXPECT_EQ(right, nullptr);
    };

    CPtr<ILeft> left = std::move(both);
    left = nullptr;
    // Assigning its own raw pointer to the last holder must not release the object on the way.
    right = right.Get();
    EXPECT_EQ(deaths, 0);
    right.Reset();
    EXPECT_EQ(deaths, 1);
}

TEST(Object, NullPointersAndForeignObjectsAreInternalErrors)
{
    EXPECT_INTERNAL_ERROR(*CPtr<ILeft>());
    EXPECT_INTERNAL_ERROR(*CPtrOwner<int>());
    // The object exists but has no IRight side, so the cast must fail loudly and not return null.
    EXPECT_INTERNAL_ERROR(CheckedCast<IRight>(MakePtr<ILeft>().Get()));
}

TEST(Errors, ReadAsSentencesThatNameTheirOrigin)
{
    using testing::HasSubstr;
    using testing::StrEq;
    using testing::ThrowsMessage;
    EXPECT_THAT([] { GenerateCheck(ERR_BAD_ARCHIVE, u"слова"); },
                ThrowsMessage<CCheckException>(StrEq("The data in \"слова\" is damaged.")));
    EXPECT_THAT([] { Assert(false); }, ThrowsMessage<CInternalError>(HasSubstr("ObjectTest.cpp, line ")));
}

} // namespace
} // namespace Vexo
