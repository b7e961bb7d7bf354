// The types' names that the binary formatters read before each object: the
// plain formatter finds them through the thread's own lookups, the sized one
// through the registry under its lock; both must answer as the registry does
// at the time of the read, whatever was read before.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "foundation/noyau/Exceptions.h"
#include "foundation/objets/MetaInfo.h"
#include "foundation/serialisation/BinaryFormatter.h"

namespace tessaron {
namespace {

class TNomLu : public TObjetSerialisable {
 public:
  TS_CLASSE(TNomLu, TObjetSerialisable)
  explicit TNomLu(bool ALiberer) : TObjetSerialisable(ALiberer) {}
  void Serialiser(IFormatter* f, TCustomFormatSerialisation*) override { f->EcrireLongInt(X); }
  void Deserialiser(IFormatter* f, TCustomFormatSerialisation*) override { f->LireLongInt(X); }
  int32_t X = 0;
};
TS_DECLARER_CLASSE_SERIALISABLE(TNomLu);

// Declared without instanciator: its name is known, its objects cannot be read.
class TNomSansInstanciateur : public TObjetSerialisable {
 public:
  TS_CLASSE(TNomSansInstanciateur, TObjetSerialisable)
  using TObjetSerialisable::TObjetSerialisable;
};

// Two classes of one name, the second declared only by the test that makes
// the name ambiguous.
namespace premiere {
class TNomAmbigu : public TObjetSerialisable {
 public:
  TS_CLASSE(TNomAmbigu, TObjetSerialisable)
  explicit TNomAmbigu(bool ALiberer) : TObjetSerialisable(ALiberer) {}
};
TS_DECLARER_CLASSE_SERIALISABLE(TNomAmbigu);
}  // namespace premiere
namespace seconde {
class TNomAmbigu : public TObjetSerialisable {
 public:
  TS_CLASSE(TNomAmbigu, TObjetSerialisable)
  explicit TNomAmbigu(bool ALiberer) : TObjetSerialisable(ALiberer) {}
};
}  // namespace seconde

IPtr<TBinaryFormatter> Formateur(bool AAvecTaille, TMemoryStream& AFlux) {
  if (AAvecTaille) return Nouveau<TBinaryFormatterWithSize>(ENC_UTF8, false, &AFlux);
  return Nouveau<TBinaryFormatter>(ENC_UTF8, false, &AFlux);
}

// What reading an object named ANom gives: its class's name, "nil", or the
// message of the error raised.
std::u16string LireNomme(bool AAvecTaille, const UString& ANom) {
  TMemoryStream LFlux;
  auto f = Formateur(AAvecTaille, LFlux);
  f->EcrireString(ANom);
  f->EcrireLongInt(7);
  LFlux.SetPosition(0);
  try {
    IPtr<IInterface> o = f->LireInterface(TFSTout::Instance());
    if (!o) return u"nil";
    return Supports<IAvecMetaInfoClasse>(o)->GetMetaInfoClasse()->GetNom();
  } catch (const Exception& e) {
    return e.Message();
  }
}

class NomsDeTypesLus : public ::testing::TestWithParam<bool> {};

// Each name read twice: the second read answers from what the first left.
TEST_P(NomsDeTypesLus, CommeLeRegistre) {
  {
    TVerrouMetaInfo LVerrou;
    TSingletonMetaInfo::GetMetaInfoClasse(&TNomSansInstanciateur::ClasseStatique());
  }
  struct Cas {
    const char16_t* Nom;
    const char16_t* Attendu;
  };
  const Cas LCas[] = {
      {u"TNomLu", u"TNOMLU"},
      {u"tnomlu", u"TNOMLU"},
      {u"NIL", u"nil"},
      {u"nil", u"Les méta-informations de nom \"nil\" sont incomplètes ou manquantes."},
      {u"TNomInconnu",
       u"Les méta-informations de nom \"TNomInconnu\" sont incomplètes ou manquantes."},
      {u"TNomSansInstanciateur",
       u"Pas d'instanciateur pour les méta-informations de nom TNOMSANSINSTANCIATEUR"},
  };
  for (int k = 0; k < 2; ++k)
    for (const Cas& c : LCas)
      EXPECT_EQ(VersUtf8(LireNomme(GetParam(), c.Nom)), VersUtf8(c.Attendu))
          << VersUtf8(c.Nom) << " read " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(BinaryFormatter, NomsDeTypesLus, ::testing::Values(false, true),
                         [](const auto& i) { return i.param ? "AvecTaille" : "Simple"; });

// A name read once, then shared by a class declared later, designates no
// type any more: reading it again is refused, not answered from before.
TEST(NomsDeTypesLus, NomDevenuAmbiguRefuse) {
  ASSERT_EQ(LireNomme(false, u"TNomAmbigu"), u"TNOMAMBIGU");
  {
    TVerrouMetaInfo LVerrou;
    TSingletonMetaInfo::GetMetaInfoClasse(&seconde::TNomAmbigu::ClasseStatique());
  }
  for (const bool LAvecTaille : {false, true})
    EXPECT_EQ(VersUtf8(LireNomme(LAvecTaille, u"TNomAmbigu")),
              "Les méta-informations de nom \"TNomAmbigu\" sont incomplètes ou manquantes.")
        << LAvecTaille;
}

// A registry released and made anew knows only what is declared again: a
// thread's earlier lookups, of names read and of classes written, answer
// from the new registry. Run in a child process, whose registry it ends.
TEST(NomsDeTypesLusDeathTest, RegistreRefaitApresLesLectures) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        TMemoryStream LFlux;
        auto f = Formateur(false, LFlux);
        IPtr<IInterface> o = Nouveau<TNomLu>(true);
        f->EcrireObjet(o.get(), TFSTout::Instance());
        LFlux.SetPosition(0);
        const bool LLuAvant = f->LireInterface(TFSTout::Instance()) != nullptr;
        TSingletonMetaInfo::Finaliser();
        // The name is unknown to the new registry until its class is declared.
        const std::u16string LInconnu = LireNomme(false, u"TNomLu");
        IPtr<IMetaInfoClasse> LClasse =
            TObjetSerialisable::DeclarerMetaInfoClasse(TNomLu::ClasseStatique());
        const bool LMemeClasse =
            LClasse && LClasse.get() == TSingletonMetaInfo::GetMetaInfoParNom(u"TNOMLU").get();
        const std::u16string LRelu = LireNomme(false, u"TNomLu");
        std::exit(LLuAvant &&
                          LInconnu ==
                              u"Les méta-informations de nom \"TNomLu\" sont incomplètes ou "
                              u"manquantes." &&
                          LMemeClasse && LRelu == u"TNOMLU"
                      ? 0
                      : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// Threads reading objects while another declares types: every object read
// is whole and of its type.
TEST(NomsDeTypesLus, LecturesPendantDesDeclarations) {
  constexpr int KFils = 4, KLectures = 300, KDeclarations = 60;
  std::atomic<int> LFaux{0};
  std::atomic<bool> LDeclare{false};
  std::vector<std::thread> LFils;
  for (int k = 0; k < KFils; ++k)
    LFils.emplace_back([&, k] {
      TMemoryStream LFlux;
      auto f = Formateur(false, LFlux);
      // Reads go on until every declaration was made.
      for (int i = 0; i < KLectures || !LDeclare; ++i) {
        LFlux.Clear();
        IPtr<IInterface> LObjet = Nouveau<TNomLu>(true);
        dynamic_cast<TNomLu*>(LObjet.get())->X = k * KLectures + i;
        f->EcrireObjet(LObjet.get(), TFSTout::Instance());
        LFlux.SetPosition(0);
        IPtr<IInterface> LLu = f->LireInterface(TFSTout::Instance());
        auto* n = dynamic_cast<TNomLu*>(LLu.get());
        if (!n || n->X != k * KLectures + i) ++LFaux;
      }
    });
  for (int i = 0; i < KDeclarations; ++i) {
    char LGuid[64];
    std::snprintf(LGuid, sizeof LGuid, "{5A5A5A5A-0000-0000-0000-%012X}", i);
    TVerrouMetaInfo LVerrou;
    TSingletonMetaInfo::GetMetaInfo(
        TGUID::Depuis(LGuid), u"TypeDeclarePendantLesLectures" + DepuisUtf8(std::to_string(i)));
  }
  LDeclare = true;
  for (auto& t : LFils) t.join();
  EXPECT_EQ(LFaux, 0);
}

}  // namespace
}  // namespace tessaron
