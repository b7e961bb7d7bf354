// Object envelopes, serialisation formats and the context, through a small
// formatter of the test's own that writes raw little-endian values and marks
// elements with '{' and '}'.
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/Serialisation.h"

namespace tessaron {
namespace {

// Puts objects, class names and typed values through the envelope code of TCustomFormateur, over a
// memory stream whose bytes can be checked one by one. The fixture gives each test a fresh stream
// with this formatter on top; a test writes, rewinds the shared position and reads back through
// the same formatter. TPoint supplies a class recreated by name and a live instance count that
// reveals leaks, TNonDeclaree one that cannot be created. The context test at the end stands alone
// and needs no stream.
class TFormateurEssai : public TCustomFormateur {
 public:
  TS_CLASSE(TFormateurEssai, TCustomFormateur)
  explicit TFormateurEssai(TStream* AFlux) : TCustomFormateur(ENC_UTF8, false, AFlux) {}

  // The count returned is the one requested, so a short transfer has to surface in the stream call
  // itself.
  int32_t Brut(const void* p, int32_t n) {
    FFlux->WriteBuffer(p, n);
    return n;
  }
  int32_t LireBrut(void* p, int32_t n) {
    FFlux->ReadBuffer(p, n);
    return n;
  }
// Generates the write and read overrides for one scalar from the same type, so both sides move
// sizeof(Type) bytes in the host's own representation and cannot drift apart.
#define ESSAI_SCALAIRE(Nom, Type)        \
  int32_t Ecrire##Nom(Type v) override { \
    return Brut(&v, sizeof v);           \
  }                                      \
  int32_t Lire##Nom(Type& v) override {  \
    return LireBrut(&v, sizeof v);       \
  }
  ESSAI_SCALAIRE(Booleen, bool)
  ESSAI_SCALAIRE(Caractere, char16_t)
  ESSAI_SCALAIRE(ShortInt, int8_t)
  ESSAI_SCALAIRE(SmallInt, int16_t)
  ESSAI_SCALAIRE(LongInt, int32_t)
  ESSAI_SCALAIRE(Int64, int64_t)
  ESSAI_SCALAIRE(Byte, uint8_t)
  ESSAI_SCALAIRE(Word, uint16_t)
  ESSAI_SCALAIRE(LongWord, uint32_t)
  ESSAI_SCALAIRE(Single, float)
  ESSAI_SCALAIRE(Double, double)
  ESSAI_SCALAIRE(Extended, Extended)
#undef ESSAI_SCALAIRE
  int32_t EcrireDateHeure(TDateTime v) override {
    // A date travels as its bare double, so it takes the same bytes as EcrireDouble.
    return EcrireDouble(v.Valeur);
  }
  int32_t LireDateHeure(TDateTime& v) override {
    return LireDouble(v.Valeur);
  }
  int32_t EcrireString(const UString& s) override {
    // The prefix counts UTF-8 bytes, not characters: "élève" has 5 characters but is written as
    // length 7, and the method returns 11.
    std::string u = VersUtf8(s);
    int32_t n = static_cast<int32_t>(u.size());
    Brut(&n, 4);
    return 4 + Brut(u.data(), n);
  }
  int32_t LireString(UString& s) override {
    int32_t n = 0;
    LireBrut(&n, 4);
    // The buffer must have its full size before the read, because LireBrut fills it in place.
    std::string u(static_cast<size_t>(n), '\0');
    LireBrut(u.data(), n);
    s = DepuisUtf8(u);
    return 4 + n;
  }
  int32_t EcrireGuid(const TGUID& g) override {
    return Brut(g.Octets().data(), 16);
  }
  int32_t LireGuid(TGUID& g) override {
    uint8_t b[16];
    LireBrut(b, 16);
    g = TGUID::DepuisOctets(b);
    return 16;
  }
  // The element name is dropped; one byte is enough to show where an envelope opens.
  int32_t DebutElementEcriture(const UString&) override {
    return Brut("{", 1);
  }
  // The marker is consumed to keep the position aligned but is not compared; the tests look at the
  // bytes directly.
  int32_t DebutElementLecture(const UString&) override {
    char c;
    return LireBrut(&c, 1);
  }
  int32_t FinElementEcriture() override {
    return Brut("}", 1);
  }
  int32_t FinElementLecture() override {
    char c;
    return LireBrut(&c, 1);
  }
};

// A serialisable class declared at start-up, with a version byte and two fields.
class TPoint : public TObjetSerialisable {
 public:
  TS_CLASSE(TPoint, TObjetSerialisable)
  explicit TPoint(bool ALiberer) : TObjetSerialisable(ALiberer) { ++Vivants; }
  ~TPoint() override { --Vivants; }
  // The order version byte, X, Nom is the stored layout, and Deserialiser must follow it exactly.
  void Serialiser(IFormatter* f, TCustomFormatSerialisation*) override {
    EcrireOctetVersion(f);
    f->EcrireLongInt(X);
    f->EcrireString(Nom);
  }
  void Deserialiser(IFormatter* f, TCustomFormatSerialisation*) override {
    LireOctetVersion(f);
    f->LireLongInt(X);
    f->LireString(Nom);
    // Fails after every field has been read, so the instance already exists and whoever created it
    // has to free it.
    if (Nom == u"échec") throw Exception(u"lecture refusée");
  }
  int32_t X = 0;
  UString Nom;
  // Shared by all tests in the program, so a test that leaks a TPoint also upsets the zero checks
  // of later ones.
  static inline int Vivants = 0;
};
TS_DECLARER_CLASSE_SERIALISABLE(TPoint);

// Never declared: its meta-information has no instanciator.
class TNonDeclaree : public TObjetSerialisable {
 public:
  TS_CLASSE(TNonDeclaree, TObjetSerialisable)
  using TObjetSerialisable::TObjetSerialisable;
};

class Serialisation : public ::testing::Test {
 protected:
  // Declared before the formatter, which keeps a pointer to it: members are destroyed in reverse
  // order, so the formatter goes first.
  TMemoryStream FFlux;
  IPtr<TFormateurEssai> FFormateur = Nouveau<TFormateurEssai>(&FFlux);
  std::vector<uint8_t> Octets() const { return FFlux.Octets(); }
  // Writing and reading share one position; without this a read would start at the end of what was
  // just written.
  void Rembobiner() { FFlux.SetPosition(0); }
};

TEST_F(Serialisation, ObjetNilEstLeTexteNIL) {
  // Without envelopes the stream holds the bare string: length 3 on four bytes, then the letters.
  FFormateur->DesactiverEnveloppes();
  FFormateur->EcrireObjet(nullptr, TFSTout::Instance());
  EXPECT_EQ(Octets(), (std::vector<uint8_t>{3, 0, 0, 0, 'N', 'I', 'L'}));
  Rembobiner();
  EXPECT_FALSE(FFormateur->LireInterface(TFSTout::Instance()));
}

TEST_F(Serialisation, ObjetDeclareRecreeDepuisSonNom) {
  IPtr<IInterface> p = Nouveau<TPoint>(true);
  auto* LPoint = dynamic_cast<TPoint*>(p.get());
  LPoint->X = 42;
  LPoint->Nom = u"élève";
  FFormateur->EcrireObjet(p.get(), TFSTout::Instance());
  // {  {name}  version X Nom  }
  auto b = Octets();
  EXPECT_EQ(b.front(), '{');
  EXPECT_EQ(b[1], '{');
  // The name starts at offset 6, after two markers and the four-byte length. It is stored in upper
  // case although the class is TPoint.
  EXPECT_EQ(std::string(b.begin() + 6, b.begin() + 12), "TPOINT");
  EXPECT_EQ(b.back(), '}');
  Rembobiner();
  auto LLu = FFormateur->LireInterface(TFSTout::Instance());
  auto* LCopie = dynamic_cast<TPoint*>(LLu.get());
  ASSERT_NE(LCopie, nullptr);
  EXPECT_EQ(LCopie->X, 42);
  EXPECT_EQ(LCopie->Nom, u"élève");
  // Nothing is left over, so the closing markers were consumed too.
  EXPECT_EQ(FFlux.GetPosition(), FFlux.GetSize());
  // Both references must go before the count is checked; LPoint and LCopie dangle from here on.
  p.reset();
  LLu.reset();
  EXPECT_EQ(TPoint::Vivants, 0) << "an object read as an interface is freed by counting";
}

TEST_F(Serialisation, SansEnveloppeNiMarqueurs) {
  FFormateur->DesactiverEnveloppes();
  IPtr<IInterface> p = Nouveau<TPoint>(true);
  FFormateur->EcrireObjet(p.get(), TFSTout::Instance());
  auto b = Octets();
  // Name length 4, name 6, version byte 1, X 4 and the length of the empty Nom 4: 19 bytes.
  EXPECT_EQ(b.size(), 4u + 6 + 1 + 4 + 4);
  EXPECT_EQ(b[0], 6);
}

TEST_F(Serialisation, LireObjetRendUnObjetQueLeLecteurPossede) {
  IPtr<IInterface> p = Nouveau<TPoint>(true);
  FFormateur->EcrireObjetClasse(p.get(), TFSTout::Instance());
  Rembobiner();
  IInterface* o = FFormateur->LireObjet(TFSTout::Instance());
  auto* LPoint = dynamic_cast<TPoint*>(o);
  ASSERT_NE(LPoint, nullptr);
  // No reference is held on the raw object, so dropping a reference cannot free it; the reader
  // calls Liberer.
  EXPECT_EQ(LPoint->CompteurReferences(), 0);
  LPoint->Liberer();
  p.reset();
  EXPECT_EQ(TPoint::Vivants, 0);
}

TEST_F(Serialisation, ErreursDeLecture) {
  struct Cas {
    const char16_t* Nom;
    const char16_t* Message;
  };
  // "nil" in lower case is a name like another; unknown names and classes
  // without instanciator are refused with the system's messages.
  TSingletonMetaInfo::GetMetaInfoClasse(&TNonDeclaree::ClasseStatique());
  // The call above asks for the meta-information of TNonDeclaree first, so the third case gets
  // past the name lookup and fails on the instanciator.
  for (const Cas& c :
       {Cas{u"nil", u"Les méta-informations de nom \"nil\" sont incomplètes ou manquantes."},
        Cas{u"INCONNUE",
            u"Les méta-informations de nom \"INCONNUE\" sont incomplètes ou manquantes."},
        Cas{u"TNONDECLAREE",
            u"Pas d'instanciateur pour les méta-informations de nom TNONDECLAREE"}}) {
    FFlux.Clear();
    FFormateur->DesactiverEnveloppes();
    // With envelopes off, an object begins with its name, so a lone string is enough to reach the
    // lookup.
    FFormateur->EcrireString(c.Nom);
    Rembobiner();
    try {
      FFormateur->LireInterface(TFSTout::Instance());
      // Records the failure without leaving the loop, so the remaining names are still tried.
      ADD_FAILURE() << VersUtf8(c.Nom);
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

TEST_F(Serialisation, EchecDuContenuLibereLObjet) {
  IPtr<IInterface> p = Nouveau<TPoint>(true);
  dynamic_cast<TPoint*>(p.get())->Nom = u"échec";
  FFormateur->EcrireObjet(p.get(), TFSTout::Instance());
  // The original goes before the read, so the final count can only concern the instance created by
  // the reader.
  p.reset();
  Rembobiner();
  EXPECT_THROW(FFormateur->LireInterface(TFSTout::Instance()), Exception);
  EXPECT_EQ(TPoint::Vivants, 0);
}

TEST_F(Serialisation, ClasseParSonNom) {
  FFormateur->EcrireClasse(&TPoint::ClasseStatique());
  FFormateur->EcrireClasse(nullptr);
  Rembobiner();
  const TClasse* c = nullptr;
  FFormateur->LireClasse(c);
  EXPECT_EQ(c, &TPoint::ClasseStatique());
  // c still points to TPoint's class here, so the null result shows that reading a nil class
  // overwrites the variable.
  FFormateur->LireClasse(c);
  EXPECT_EQ(c, nullptr);
}

TEST_F(Serialisation, ValeurCompOuCurrencyNEcritRien) {
  TInfoType LComp;
  LComp.Genre = tkFloat;
  LComp.Reel = ftComp;
  int64_t v = 5;
  // This kind of real is skipped silently: 0 bytes returned, stream untouched, no exception. The
  // unsupported tkVariant below throws instead.
  EXPECT_EQ(FFormateur->EcrireValeur(&v, &LComp), 0);
  EXPECT_EQ(FFlux.GetSize(), 0);
  TInfoType LInconnu;
  LInconnu.Genre = tkVariant;
  try {
    FFormateur->EcrireValeur(&v, &LInconnu);
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              u"TFormateurEssai.Write () ne sait pas écrire une donnée de type tkVariant");
  }
}

TEST(ContexteSerialisation, ObjetsEtInterfacesSepares) {
  IPtr<IContexteSerialisation> c = Nouveau<TContexteSerialisation>();
  auto o = Nouveau<TContexteSerialisation>(false);
  c->SetObjet(u"TABLE", o.get());
  EXPECT_EQ(c->GetObjet(u"TABLE"), o.get());
  // The same key was set as an object just above, so the error shows that the two tables do not
  // see each other's entries.
  EXPECT_THROW(c->GetInterface(u"TABLE"), EListError);
  IPtr<IInterface> i = Nouveau<TContexteSerialisation>();
  c->SetInterface(u"TABLE", i);
  EXPECT_EQ(c->GetInterface(u"TABLE").get(), i.get());
  // Setting nullptr removes the entry: the next lookup fails as for an unknown key instead of
  // returning null.
  c->SetObjet(u"TABLE", nullptr);
  EXPECT_THROW(c->GetObjet(u"TABLE"), EListError);
}

}  // namespace
}  // namespace tessaron
