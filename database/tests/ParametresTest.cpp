// Typed parameters: their full and element forms with the binary formatter,
// the meta-information links between parameter classes and value types, the
// case-sensitive dictionary with its typed getters, a recorded change
// replayed through a dictionary, and the object-valued parameter's ownership.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "database/ParametreObject.h"
#include "database/Parametres.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/noyau/Format.h"
#include "foundation/objets/CvFactoryGUID.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Resultat.h"

namespace tessaron {
namespace {

using Octets = std::vector<uint8_t>;

// Tests write through one binary formatter into one memory stream, compare the bytes, then rewind
// and read back through the same formatter. Reading and writing share a single position, so a test
// must call Rembobiner before it reads and Vider before it compares a new write. Parameter tests
// follow this cycle for the full form (name, flag, value) and for the element form (value alone).
// The dictionary and meta-information tests further down need no stream and use other fixtures or
// none.
class Parametres : public ::testing::Test {
 protected:
  TMemoryStream FFlux;
  // Built on the address of FFlux, so FFlux has to stay declared above it: members are constructed
  // in that order and destroyed in reverse, which keeps the stream alive as long as the formatter.
  IPtr<TBinaryFormatter> FFormateurPossede = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &FFlux);
  TBinaryFormatter* FFormateur = FFormateurPossede.get();
  const Octets& Ecrit() const { return FFlux.Octets(); }
  // Moves the position only; the bytes stay, ready to be read by the formatter that wrote them.
  void Rembobiner() { FFlux.SetPosition(0); }
  // Drops the bytes but keeps the stream object, so the formatter's pointer to it stays valid and
  // the next comparison sees only the new write.
  void Vider() { FFlux.Clear(); }
};

TEST_F(Parametres, FormeCompleteEtFormeElement) {
  auto p = CreerParametreBooleen(true, u"X");
  As<IFSTout>(p)->Serialiser(FFormateur, TFSTout::Instance());
  // The name comes first, as a 32-bit little-endian byte count (1) and 'X' (0x58), then the
  // LibererValeur flag (0), then the value (1).
  EXPECT_EQ(Ecrit(), (Octets{0x01, 0x00, 0x00, 0x00, 0x58, 0x00, 0x01}));

  Vider();
  TFSElements::Instance()->Serialiser(p.get(), FFormateur);
  // Name and flag are left out of the element form, so whoever uses it has to carry the name
  // separately.
  EXPECT_EQ(Ecrit(), (Octets{0x01}));

  // An object without IFSElements goes through TFSElements as TFSTout writes it.
  Vider();
  IPtr<IInterface> LResultat = Nouveau<TErreur>(UString(u"m"));
  TFSElements::Instance()->Serialiser(LResultat.get(), FFormateur);
  // The reference output goes to a second stream, so the two results can be compared without
  // writing TErreur's layout into the test.
  TMemoryStream LFlux2;
  auto LFormateur2 = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux2);
  TFSTout::Instance()->Serialiser(LResultat.get(), LFormateur2.get());
  EXPECT_EQ(Ecrit(), LFlux2.Octets());
}

// Each type, written whole as an object and read back through its envelope.
struct CasType {
  const char* Nom;
  // Builds a new parameter at each call, with a name and a value set but the flag left alone.
  std::function<IPtr<ICustomParametre>()> Creer;
  // The name expected from the meta-information, in capitals whatever the case of the C++ class
  // name.
  const char16_t* NomClasse;
  Octets Valeur;  // the element form
  // Gets the object as a bare interface, so the cast to the typed interface is part of what is
  // checked.
  std::function<void(const IPtr<IInterface>&)> Verifier;
};

// Values are picked so that byte order, sign and length show in the bytes. 258 is 0x00000102 and
// gives 2, 1, 0, 0; -2 gives 0xFE followed by seven 0xFF. The string "ça" announces 3, not 2,
// because its length counts UTF-8 bytes and the first letter takes two (0xC3, 0xA7).
std::vector<CasType> CasDeTypes() {
  return {
      {"Booleen",
       [] { return IPtr<ICustomParametre>(CreerParametreBooleen(true, u"b")); },
       u"TPARAMETREBOOLEEN",
       {1},
       [](const IPtr<IInterface>& i) { EXPECT_TRUE(As<IParametreBooleen>(i)->GetValeur()); }},
      {"ByteArray",
       [] {
         // An array is written as a 32-bit element count, here 2, followed by the raw bytes 1 and
         // 255.
         return IPtr<ICustomParametre>(CreerParametreByteArray({1, 255}, u"o"));
       },
       u"TPARAMETREBYTEARRAY",
       {2, 0, 0, 0, 1, 255},
       [](const IPtr<IInterface>& i) {
         EXPECT_EQ(As<IParametreByteArray>(i)->GetValeur(), (TByteDynArray{1, 255}));
       }},
      {"Cardinal",
       [] { return IPtr<ICustomParametre>(CreerParametreCardinal(0xFFFFFFFFu, u"c")); },
       u"TPARAMETRECARDINAL",
       {0xFF, 0xFF, 0xFF, 0xFF},
       [](const IPtr<IInterface>& i) {
         EXPECT_EQ(As<IParametreCardinal>(i)->GetValeur(), 0xFFFFFFFFu);
       }},
      {"DateTime",
       [] { return IPtr<ICustomParametre>(CreerParametreDateTime(TDateTime(-1.5), u"d")); },
       u"TPARAMETREDATETIME",
       {0, 0, 0, 0, 0, 0, 0xF8, 0xBF},
       [](const IPtr<IInterface>& i) {
         // A date travels as its double: -1.5 is 0xBFF8000000000000, hence six zero bytes, then
         // 0xF8 and 0xBF. It is exact in binary, so a strict comparison holds.
         EXPECT_EQ(As<IParametreDateTime>(i)->GetValeur().Valeur, -1.5);
       }},
      {"Int64",
       [] { return IPtr<ICustomParametre>(CreerParametreInt64(-2, u"i")); },
       u"TPARAMETREINT64",
       {0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
       [](const IPtr<IInterface>& i) { EXPECT_EQ(As<IParametreInt64>(i)->GetValeur(), -2); }},
      {"Integer",
       [] { return IPtr<ICustomParametre>(CreerParametreInteger(258, u"n")); },
       u"TPARAMETREINTEGER",
       {2, 1, 0, 0},
       [](const IPtr<IInterface>& i) { EXPECT_EQ(As<IParametreInteger>(i)->GetValeur(), 258); }},
      {"IntegerArray",
       [] {
         // Set up by hand through the interface. The count 2 is followed by four bytes per
         // element, -1 as four 0xFF and 2 as 2, 0, 0, 0.
         IPtr<IParametreIntegerArray> p = Nouveau<TParametreIntegerArray>(true);
         p->SetValeur({-1, 2});
         p->SetNom(u"t");
         return IPtr<ICustomParametre>(p);
       },
       u"TPARAMETREINTEGERARRAY",
       {2, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0},
       [](const IPtr<IInterface>& i) {
         EXPECT_EQ(As<IParametreIntegerArray>(i)->GetValeur(), (TIntegerDynArray{-1, 2}));
       }},
      {"Real",
       [] { return IPtr<ICustomParametre>(CreerParametreReal(0.5, u"r")); },
       u"TPARAMETREREAL",
       {0, 0, 0, 0, 0, 0, 0xE0, 0x3F},
       [](const IPtr<IInterface>& i) { EXPECT_EQ(As<IParametreReal>(i)->GetValeur(), 0.5); }},
      {"String",
       [] { return IPtr<ICustomParametre>(CreerParametreString(u"ça", u"s")); },
       u"TPARAMETRESTRING",
       {3, 0, 0, 0, 0xC3, 0xA7, 'a'},
       [](const IPtr<IInterface>& i) { EXPECT_EQ(As<IParametreString>(i)->GetValeur(), u"ça"); }},
  };
}

// Two passes per type on the same parameter: the element form against fixed bytes, then the whole
// object written with its envelope and read back with no hint of its class.
TEST_F(Parametres, ChaqueTypeEcritEtRelu) {
  for (const auto& c : CasDeTypes()) {
    SCOPED_TRACE(c.Nom);
    auto p = c.Creer();
    Vider();
    TFSElements::Instance()->Serialiser(p.get(), FFormateur);
    EXPECT_EQ(Ecrit(), c.Valeur);

    // Without this the envelope would follow the element bytes, and the read after rewinding would
    // start on those.
    Vider();
    // The flag is raised because a value left at false would look the same whether it was read
    // back or merely never set.
    p->SetLibererValeur(true);
    FFormateur->EcrireObjet(p.get(), TFSTout::Instance());
    Rembobiner();
    auto LLu = FFormateur->LireInterface(TFSTout::Instance());
    // The reader must consume exactly what the writer produced; a byte more or less would shift
    // whatever came next in a longer stream.
    EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
    ASSERT_TRUE(LLu);
    // The class was rebuilt from the stream alone, so its name shows that the envelope led to the
    // right one.
    EXPECT_EQ(As<IAvecMetaInfoClasse>(LLu)->GetMetaInfoClasse()->GetNom(), c.NomClasse);
    auto LParametre = As<ICustomParametre>(LLu);
    EXPECT_EQ(LParametre->GetNom(), p->GetNom());
    EXPECT_TRUE(LParametre->GetLibererValeur());
    c.Verifier(LLu);
  }
}

// The full form takes 4 + 3 bytes for the name, 1 for the flag and 4 + 3 for the value, 15 in all.
// With the last byte gone the value announces three bytes and finds two.
TEST_F(Parametres, FluxTronqueGardeCeQuiEstLu) {
  auto p = CreerParametreString(u"abc", u"nom");
  As<IFSTout>(p)->Serialiser(FFormateur, TFSTout::Instance());
  FFlux.SetSize(FFlux.GetSize() - 1);
  Rembobiner();
  IPtr<IParametreString> LLu = Nouveau<TParametreString>(true);
  EXPECT_THROW(As<IFSTout>(LLu)->Deserialiser(FFormateur, TFSTout::Instance()), EReadError);
  // Reading fills the parameter as it goes and undoes nothing on failure: the name, read before
  // the error, remains, while the incomplete value is not stored in part.
  EXPECT_EQ(LLu->GetNom(), u"nom");
  EXPECT_EQ(LLu->GetValeur(), u"");
}

TEST_F(Parametres, TraceEcritLesTroisElements) {
  // The binary formatter writes no element markers: the trace form is the
  // full form's bytes in the same order.
  auto p = CreerParametreInteger(7, u"N");
  As<IFSPourTrace>(p)->SerialiserPourTrace(FFormateur, TFSPourTrace::Instance());
  // Name (count 1, 'N'), flag 0, then 7 over four bytes.
  EXPECT_EQ(Ecrit(), (Octets{1, 0, 0, 0, 'N', 0, 7, 0, 0, 0}));
}

// Walks the link in both directions for each class listed: class description to value type, then
// value type back to class description. A new parameter type belongs in this table too.
TEST(ParametresMetaInfo, LiensEntreClassesEtTypesDeValeur) {
  struct Cas {
    const TClasse* Classe;
    const char16_t* NomType;
  };
  const Cas LCas[] = {
      {&TParametreBooleen::ClasseStatique(), u"BOOLEAN"},
      {&TParametreByteArray::ClasseStatique(), u"TBYTEDYNARRAY"},
      {&TParametreCardinal::ClasseStatique(), u"CARDINAL"},
      {&TParametreDateTime::ClasseStatique(), u"TDateTime"},
      {&TParametreInt64::ClasseStatique(), u"INT64"},
      {&TParametreInteger::ClasseStatique(), u"INTEGER"},
      {&TParametreIntegerArray::ClasseStatique(), u"TINTEGERDYNARRAY"},
      {&TParametreReal::ClasseStatique(), u"REAL"},
      {&TParametreString::ClasseStatique(), u"STRING"},
      {&TParametreObject::ClasseStatique(), u"TOBJECT"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.NomType));
    // Tied at start-up, before any parameter of the class exists.
    auto LClasse = TSingletonMetaInfo::GetMetaInfoClasse(c.Classe);
    auto LVersType = Supports<IAvecMetaInfoTypeDonnee>(LClasse);
    ASSERT_TRUE(LVersType);
    auto LType = LVersType->GetMetaInfoTypeDonnee();
    EXPECT_EQ(LType->GetNom(), c.NomType);
    auto LVersClasse = Supports<IAvecClasseParametre>(LType);
    ASSERT_TRUE(LVersClasse);
    // Compares addresses, not names: the way back must end on the very description the walk
    // started from.
    EXPECT_EQ(LVersClasse->GetMetaInfoClasseParametre(), LClasse.get());
    EXPECT_TRUE(Supports<IInstanciateur>(LClasse));
  }
  // The value type found by an alias leads to its parameter class.
  auto LParAlias = Supports<IAvecClasseParametre>(TSingletonMetaInfo::GetMetaInfoParNom(u"UINT32"));
  ASSERT_TRUE(LParAlias);
  // UINT32 is another name for the CARDINAL value type, so both names lead to the same parameter
  // class.
  EXPECT_EQ(LParAlias->GetMetaInfoClasseParametre()->GetClasse(),
            &TParametreCardinal::ClasseStatique());
  for (auto n : {u"IFSElements", u"IAvecMetaInfoTypeDonnee", u"IAvecClasseParametre",
                 u"IParametreBooleen", u"IParametreString", u"IParametreObject"})
    EXPECT_TRUE(TSingletonMetaInfo::GetMetaInfoParNom(n)) << VersUtf8(n);
}

// A parameter class of a value type that already has its parameter class.
class TParametreTexteBis : public TParametreStringBase {
 public:
  TS_CLASSE(TParametreTexteBis, TParametreStringBase)
  using TParametreStringBase::TParametreStringBase;
};

// Several parameter classes may point to one value type, but the type points back to a single
// class, the first one tied. Here TParametreTexteBis leads to STRING while STRING still leads to
// TParametreString.
TEST(ParametresMetaInfo, SecondeClasseDuMemeTypeLaissePremierLien) {
  IPtr<IParametreString> p = Nouveau<TParametreTexteBis>(true);
  auto LClasse = As<IAvecMetaInfoClasse>(p)->GetMetaInfoClasse();
  EXPECT_EQ(LClasse->GetNom(), u"TPARAMETRETEXTEBIS");
  EXPECT_EQ(As<IAvecMetaInfoTypeDonnee>(LClasse)->GetMetaInfoTypeDonnee()->GetNom(), u"STRING");
  auto LLien = As<IAvecClasseParametre>(TMethodesString::DeclarerMetaInfo());
  EXPECT_EQ(LLien->GetMetaInfoClasseParametre()->GetClasse(), &TParametreString::ClasseStatique());
}

TEST(ParametresMetaInfo, DestructionDuLienEffaceLeLienRetour) {
  // A class description that goes takes its value type's back link with it.
  // Descriptions live for the process: each run of the test its own type.
  static int LExecution = 0;
  // The type outlives the test, so a repeated run in the same process would find the old one and
  // its link. The counter and the new GUID give TYPEESSAILIEN1, then TYPEESSAILIEN2, and so on.
  auto LType = TSingletonMetaInfo::GetMetaInfo(TCvFactoryGUID::CreateTGUID(),
                                               Format(u"TYPEESSAILIEN%d", {++LExecution}));
  {
    IPtr<IMetaInfoClasse> LClasse =
        Nouveau<TMetaInfoClasse>(&TParametreTexteBis::ClasseStatique(), nullptr);
    // Both links receive the class description as a raw pointer. If the type's link held a counted
    // reference, the description would survive the end of the block and the last check would fail.
    LClasse->AjouterInterface(IAvecMetaInfoTypeDonnee::IID,
                              Nouveau<TAvecMetaInfoTypeDonnee>(LClasse.get(), LType));
    LType->AjouterInterface(IAvecClasseParametre::IID,
                            Nouveau<TAvecClasseParametre>(LClasse.get()));
    EXPECT_EQ(As<IAvecClasseParametre>(LType)->GetMetaInfoClasseParametre(), LClasse.get());
  }
  // The link object itself is still attached to the type; only its target has become null, so
  // callers must test the pointer they get.
  EXPECT_EQ(As<IAvecClasseParametre>(LType)->GetMetaInfoClasseParametre(), nullptr);
}

// ---------------------------------------------------------------------------

class Dictionnaire : public ::testing::Test {
 protected:
  TDictionnaireParametres FDictionnaire;
  // Each parameter is filed under a key equal to its own name; the three types differ so that the
  // getters can be tried on a wrong one.
  void SetUp() override {
    FDictionnaire.Ajouter(u"ADemiJournee", CreerParametreBooleen(true, u"ADemiJournee"));
    FDictionnaire.Ajouter(u"ANombre", CreerParametreInteger(-4, u"ANombre"));
    FDictionnaire.Ajouter(u"ALibelle", CreerParametreString(u"texte", u"ALibelle"));
  }
};

TEST_F(Dictionnaire, NomsSensiblesALaCasse) {
  EXPECT_TRUE(FDictionnaire.GetParametre(u"ANombre"));
  EXPECT_FALSE(FDictionnaire.GetParametre(u"anombre"));
  // 99 is a marker: a failed Try getter must leave the caller's variable as it was.
  int32_t n = 99;
  EXPECT_FALSE(FDictionnaire.TryGetInteger(u"ANOMBRE", n));
  EXPECT_EQ(n, 99);
  // The same name twice is an error, not a replacement, and the count of 3 below shows that the
  // refused parameter was not added.
  EXPECT_THROW(FDictionnaire.Ajouter(u"ANombre", CreerParametreInteger(1, u"ANombre")), EListError);
  EXPECT_EQ(FDictionnaire.Nombre(), 3);
}

// The two families differ only on an absent name: Try getters return false and leave the variable
// alone, the others raise an exception.
TEST_F(Dictionnaire, AccesTypes) {
  UString s = u"inchangé";
  EXPECT_FALSE(FDictionnaire.TryGetString(u"Absent", s));
  EXPECT_EQ(s, u"inchangé");
  EXPECT_TRUE(FDictionnaire.TryGetString(u"ALibelle", s));
  EXPECT_EQ(s, u"texte");
  EXPECT_TRUE(FDictionnaire.GetBooleen(u"ADemiJournee"));
  EXPECT_EQ(FDictionnaire.GetInteger(u"ANombre"), -4);

  try {
    FDictionnaire.GetReal(u"Absent");
    // Reached only if the getter returned instead of throwing.
    FAIL();
  } catch (const EExceptionLectureFichier& e) {
    EXPECT_EQ(e.Message(), u"Nom de paramètres inconnu");
  }
  // Another type is an invalid cast for both families; nothing is converted.
  EXPECT_THROW(FDictionnaire.GetCardinal(u"ANombre"), EInvalidCast);
  int64_t v = 5;
  EXPECT_THROW(FDictionnaire.TryGetInt64(u"ANombre", v), EInvalidCast);
  // The cast fails before the output is written, so the marker survives here as well.
  EXPECT_EQ(v, 5);
}

// Assigner copies name, value and flag together, or nothing at all.
TEST(ParametresAssigner, CopieEtRefusDUnAutreType) {
  auto LSource = CreerParametreString(u"valeur", u"Source");
  LSource->SetLibererValeur(true);
  auto LCible = CreerParametreString(u"", u"Cible");
  LCible->Assigner(As<ICustomParametre>(LSource).get());
  EXPECT_EQ(LCible->GetNom(), u"Source");
  EXPECT_EQ(LCible->GetValeur(), u"valeur");
  EXPECT_TRUE(LCible->GetLibererValeur());

  auto LEntier = CreerParametreInteger(1, u"Entier");
  EXPECT_THROW(LEntier->Assigner(As<ICustomParametre>(LSource).get()), EInvalidCast);
  // The type is checked before the first field is copied; otherwise the target would now be called
  // "Source" with its old value.
  EXPECT_EQ(LEntier->GetNom(), u"Entier");
  EXPECT_EQ(LEntier->GetValeur(), 1);
  // A null source is refused with the same exception as a wrong type.
  EXPECT_THROW(LEntier->Assigner(nullptr), EInvalidCast);
}

// A change of a parameter set: each parameter as its name then the object
// through TFSElements; the reading side names it and adds it to a
// dictionary, from which the setter's arguments are read back by name.
TEST_F(Parametres, ModificationRejoueeParUnDictionnaire) {
  TypeTableauParametres LModification = {
      IPtr<ICustomParametre>(CreerParametreBooleen(true, u"ADemiJourneeBruteBulletin")),
      IPtr<ICustomParametre>(CreerParametreReal(0.25, u"ADureeRetardDefaut")),
  };
  // The count goes first, since nothing else in the stream tells the reader where the parameters
  // end.
  FFormateur->EcrireInteger(static_cast<int32_t>(LModification.size()));
  for (const auto& p : LModification) {
    // The element form has no name in it, so the name is written just before the object and has to
    // be read in the same order.
    FFormateur->EcrireString(p->GetNom());
    FFormateur->EcrireObjet(p.get(), TFSElements::Instance());
  }

  Rembobiner();
  TDictionnaireParametres LDictionnaire;
  int32_t n = 0;
  FFormateur->LireInteger(n);
  for (int32_t i = 0; i < n; ++i) {
    UString LNom;
    FFormateur->LireString(LNom);
    auto LParametre = As<ICustomParametre>(FFormateur->LireInterface(TFSElements::Instance()));
    // The parameter has just been rebuilt from its value alone; without this call it would sit in
    // the dictionary under the right key but with no name of its own.
    LParametre->SetNom(LNom);
    LDictionnaire.Ajouter(LNom, LParametre);
  }
  EXPECT_TRUE(LDictionnaire.GetBooleen(u"ADemiJourneeBruteBulletin"));
  EXPECT_EQ(LDictionnaire.GetReal(u"ADureeRetardDefaut"), 0.25);
  EXPECT_EQ(As<ICustomParametre>(LDictionnaire.GetParametre(u"ADureeRetardDefaut"))->GetNom(),
            u"ADureeRetardDefaut");
}

// ---------------------------------------------------------------------------

class TObjetSuivi : public TObjetSerialisable {
 public:
  TS_CLASSE(TObjetSuivi, TObjetSerialisable)
  explicit TObjetSuivi(bool ALiberer) : TObjetSerialisable(ALiberer) { ++Vivants; }
  // With the constructor, keeps Vivants equal to the number of live objects, which is how the
  // tests see a missed or a double free. The count is shared by the tests, so each one has to
  // bring it back to 0.
  ~TObjetSuivi() override { --Vivants; }
  void Serialiser(IFormatter* f, TCustomFormatSerialisation*) override { f->EcrireInteger(X); }
  void Deserialiser(IFormatter* f, TCustomFormatSerialisation*) override { f->LireInteger(X); }
  int32_t X = 0;
  static inline int Vivants = 0;
};
// Makes the class known by its name, the only thing the stream holds to recreate the object.
TS_DECLARER_CLASSE_SERIALISABLE(TObjetSuivi);

TEST_F(Parametres, ParametreObjetLibereSelonLeDrapeau) {
  // No counted reference holds these two objects: they live until a parameter that owns them frees
  // them.
  auto* a = CreerNonCompte<TObjetSuivi>(false);
  auto* b = CreerNonCompte<TObjetSuivi>(false);
  ASSERT_EQ(TObjetSuivi::Vivants, 2);
  {
    IPtr<IParametreObject> p = Nouveau<TParametreObject>(true);
    EXPECT_TRUE(TMethodesObject::EstValeurNulle(p->GetValeur()));
    p->SetValeur(a);  // not owned: forgotten when replaced
    p->SetValeur(b);
    EXPECT_EQ(TObjetSuivi::Vivants, 2);
    // The flag applies to the value held at the time of replacement, so raising it now makes the
    // parameter the owner of b, set earlier.
    p->SetLibererValeur(true);  // owned: freed when replaced
    p->SetValeur(nullptr);
    EXPECT_EQ(TObjetSuivi::Vivants, 1);
    // The flag is still raised, so a is now owned too and goes with the parameter at the end of
    // the block.
    p->SetValeur(a);
  }
  // ... and when the parameter goes.
  EXPECT_EQ(TObjetSuivi::Vivants, 0);
}

TEST_F(Parametres, ParametreObjetEcritRelusEtCopie) {
  auto* o = CreerNonCompte<TObjetSuivi>(false);
  o->X = 42;
  IPtr<IParametreObject> p = Nouveau<TParametreObject>(true);
  p->SetNom(u"O");
  p->SetLibererValeur(true);
  p->SetValeur(o);
  As<IFSTout>(p)->Serialiser(FFormateur, TFSTout::Instance());
  // Name 'O', flag 1, then the value: the class name with its byte count (11), and the four bytes
  // of X (42).
  const Octets LAttendu = {1,   0,   0,   0,   'O', 1,   11,  0,   0,  0, 'T', 'O', 'B',
                           'J', 'E', 'T', 'S', 'U', 'I', 'V', 'I', 42, 0, 0,   0};
  EXPECT_EQ(Ecrit(), LAttendu);

  Rembobiner();
  {
    IPtr<IParametreObject> LLu = Nouveau<TParametreObject>(true);
    As<IFSTout>(LLu)->Deserialiser(FFormateur, TFSTout::Instance());
    auto* LObjet = dynamic_cast<TObjetSuivi*>(LLu->GetValeur());
    ASSERT_TRUE(LObjet);
    EXPECT_EQ(LObjet->X, 42);
    // The original held by p and the object just created by the reader.
    EXPECT_EQ(TObjetSuivi::Vivants, 2);

    // A copy shares the object without owning it: one free, not two.
    IPtr<IParametreObject> LCopie = Nouveau<TParametreObject>(true);
    LCopie->Assigner(As<ICustomParametre>(LLu).get());
    EXPECT_EQ(LCopie->GetValeur(), LObjet);
    EXPECT_FALSE(LCopie->GetLibererValeur());
    // Assigning a parameter to itself must neither free nor lose its object.
    LCopie->Assigner(As<ICustomParametre>(LCopie).get());
    EXPECT_EQ(LCopie->GetValeur(), LObjet);
  }
  // The object read was freed once, by LLu; the one left belongs to p.
  EXPECT_EQ(TObjetSuivi::Vivants, 1);
  // An object read without the flag set is still owned by its reader.
  Vider();
  // Writes the class name and the content without a parameter name or flag, which is the form the
  // element reader below expects.
  FFormateur->EcrireObjetClasse(static_cast<IInterface*>(o), TFSTout::Instance());
  Rembobiner();
  {
    IPtr<IParametreObject> LLu = Nouveau<TParametreObject>(true);
    As<IFSElements>(LLu)->DeserialiserElements(FFormateur, TFSElements::Instance());
    // The element form carries no flag, so the reader raises it itself; otherwise nobody would
    // free the object it has just created.
    EXPECT_TRUE(LLu->GetLibererValeur());
    EXPECT_EQ(TObjetSuivi::Vivants, 2);
  }
  EXPECT_EQ(TObjetSuivi::Vivants, 1);
}

}  // namespace
}  // namespace tessaron
