// The casts remembered by virtual table answer as dynamic_cast does: across
// more complete types than are remembered, through a repeated base's two
// sub-objects, and for a base still under construction.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/noyau/ConversionMemorisee.h"

namespace tessaron {
namespace {

// Interfaces deriving virtually from one root, classes implementing several
// of them at different depths, as the object model's are. The root and IA
// hold data, so that they lie at other distances in each complete type.
struct IRacine {
  virtual ~IRacine() = default;
  int Racine = 0;
};
struct IA : virtual IRacine {
  int A = 0;
};
struct IB : virtual IRacine {};
struct IC : virtual IRacine {};

struct TBase : virtual IA {
  // What the casts answer from the base's constructor, where the object is
  // still only a TBase.
  static inline std::function<void(IRacine*)> GPendantConstruction;
  TBase() {
    if (GPendantConstruction) GPendantConstruction(static_cast<IA*>(this));
  }
  int Valeur = 1;
};
struct TAvecB : TBase, virtual IB {
  int Autre = 2;
};
struct TAvecBC : TAvecB, virtual IC {
  double Encore = 3;
};
struct TAvecC : virtual IC, TBase {};
struct TSeul : virtual IB {};

// One non-virtual base twice in a complete type: two sub-objects of the same
// type, at two distances from the whole.
struct ITete {
  virtual ~ITete() = default;
  int Tete = 0;
};
struct TGauche : ITete {
  int G = 0;
};
struct TDroite : ITete {
  int D = 0;
};
struct TDeux : TGauche, TDroite {};

// More complete types than the tables remembered.
template <int N>
struct TNumerote : TAvecB {
  int Numero = N;
};

template <int... N>
void AjouterNumerotes(std::vector<std::unique_ptr<IRacine>>& AObjets,
                      std::integer_sequence<int, N...>) {
  (AObjets.push_back(std::make_unique<TNumerote<N>>()), ...);
}

// Each class seen from the root and from IB, one after the other and in turn
// more times than the tables remembered, answers as dynamic_cast does.
TEST(ConversionMemorisee, AnswersAsDynamicCastWhateverTheOrderOfTheTypes) {
  std::vector<std::unique_ptr<IRacine>> LObjets;
  for (int k = 0; k < 3; ++k) {
    LObjets.push_back(std::make_unique<TBase>());
    LObjets.push_back(std::make_unique<TAvecB>());
    LObjets.push_back(std::make_unique<TAvecBC>());
    LObjets.push_back(std::make_unique<TAvecC>());
    LObjets.push_back(std::make_unique<TSeul>());
    AjouterNumerotes(LObjets, std::make_integer_sequence<int, 12>{});
  }
  for (int LTour = 0; LTour < 3; ++LTour)
    for (auto& o : LObjets) {
      IRacine* v = o.get();
      EXPECT_EQ(ConversionMemorisee<TBase>(v), dynamic_cast<TBase*>(v));
      EXPECT_EQ(ConversionMemorisee<TAvecB>(v), dynamic_cast<TAvecB*>(v));
      EXPECT_EQ(ConversionMemorisee<IB>(v), dynamic_cast<IB*>(v));
      EXPECT_EQ(ConversionMemorisee<IC>(v), dynamic_cast<IC*>(v));
      EXPECT_EQ(ConversionMemorisee<const TAvecBC>(static_cast<const IRacine*>(v)),
                dynamic_cast<const TAvecBC*>(v));
      if (IB* b = dynamic_cast<IB*>(v)) {
        EXPECT_EQ(ConversionMemorisee<IC>(b), dynamic_cast<IC*>(b));
        EXPECT_EQ(ConversionMemorisee<TBase>(b), dynamic_cast<TBase*>(b));
      }
    }
  EXPECT_EQ(ConversionMemorisee<TBase>(static_cast<IRacine*>(nullptr)), nullptr);
}

// Each of the two sub-objects finds the whole at its own distance.
TEST(ConversionMemorisee, TwoSubObjectsOfOneTypeAreToldApart) {
  TDeux LDeux;
  ITete* LGauche = static_cast<TGauche*>(&LDeux);
  ITete* LDroite = static_cast<TDroite*>(&LDeux);
  ASSERT_NE(LGauche, LDroite);
  for (int LTour = 0; LTour < 2; ++LTour) {
    EXPECT_EQ(ConversionMemorisee<TDeux>(LGauche), &LDeux);
    EXPECT_EQ(ConversionMemorisee<TDeux>(LDroite), &LDeux);
    EXPECT_EQ(ConversionMemorisee<TDroite>(LDroite), static_cast<TDroite*>(&LDeux));
    EXPECT_EQ(ConversionMemorisee<TDroite>(LGauche), dynamic_cast<TDroite*>(LGauche));
  }
}

// The base's sub-object under construction has a layout of its own: a cast
// remembered there does not answer for the finished object, nor the reverse.
TEST(ConversionMemorisee, AnObjectUnderConstructionIsNotTakenForAFinishedOne) {
  // A finished TBase first: its table is remembered.
  TBase LSimple;
  EXPECT_EQ(ConversionMemorisee<TBase>(static_cast<IRacine*>(&LSimple)), &LSimple);
  std::vector<std::pair<TBase*, TBase*>> LPendant;
  TBase::GPendantConstruction = [&](IRacine* r) {
    LPendant.emplace_back(ConversionMemorisee<TBase>(r), dynamic_cast<TBase*>(r));
  };
  auto LPremier = std::make_unique<TAvecBC>();
  IRacine* LFini = LPremier.get();
  EXPECT_EQ(ConversionMemorisee<TBase>(LFini), static_cast<TBase*>(LPremier.get()));
  auto LSecond = std::make_unique<TAvecBC>();
  TBase::GPendantConstruction = nullptr;
  ASSERT_EQ(LPendant.size(), 2u);
  for (const auto& [m, d] : LPendant) EXPECT_EQ(m, d);
  EXPECT_EQ(ConversionMemorisee<TBase>(static_cast<IRacine*>(LSecond.get())),
            static_cast<TBase*>(LSecond.get()));
  EXPECT_EQ(ConversionMemorisee<TBase>(static_cast<IRacine*>(LSecond.get()))->Valeur, 1);
}

}  // namespace
}  // namespace tessaron
