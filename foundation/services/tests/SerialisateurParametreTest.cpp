// Parameter descriptions and serialisers: their own bytes on the wire, the
// bytes of the values they carry, the holders' ownership of values, the
// checks of counts read, the dotted path lookup and the binding of serialisers
// read from another process to this program's types.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>

#include "essais/Octets.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FormateurTexte.h"
#include "foundation/services/SerialisateurParametre.h"

namespace tessaron {

// One field of fixed size and one of variable length, so the record cannot travel as a plain copy
// of its memory and has to be written field by field.
struct TypeCoupleParam {
  int32_t A = 0;
  UString B;
  friend bool operator==(const TypeCoupleParam&, const TypeCoupleParam&) = default;
};
// The fields listed here are those written, in this order, and their names are those that a dotted
// path looks for.
TS_DECRIRE_RECORD(TypeCoupleParam, (A, B))

// An enumeration held in 4 bytes here and in 1 byte by the original.
enum TypeGenreParam { GP_Aucun, GP_Eleve, GP_Prof };
// Values 0 to 2; reading a 3 is refused with ERangeError.
TS_DECRIRE_ENUM(TypeGenreParam, GP_Aucun, GP_Eleve, GP_Prof)

enum TypeJourParam : uint8_t {
  // Twenty-one values, 0 to 20. A set of them needs 21 bits, so 3 bytes in which bits 21 to 23
  // stand for no element; the range checks are tested with those bits.
  JP_0,
  JP_1,
  JP_2,
  JP_3,
  JP_4,
  JP_5,
  JP_6,
  JP_7,
  JP_8,
  JP_9,
  JP_10,
  JP_11,
  JP_12,
  JP_13,
  JP_14,
  JP_15,
  JP_16,
  JP_17,
  JP_18,
  JP_19,
  JP_20
};
TS_DECRIRE_ENUM(TypeJourParam, JP_0, JP_1, JP_2, JP_3, JP_4, JP_5, JP_6, JP_7, JP_8, JP_9, JP_10,
                JP_11, JP_12, JP_13, JP_14, JP_15, JP_16, JP_17, JP_18, JP_19, JP_20)
using TypeJoursParam = TEnsemble<TypeJourParam, 0, 20>;  // 3 bytes, 4 in a frame

// Gathers in one record a nested record, a dynamic array, a fixed array and an enumeration, which
// makes it the widest test of serialisers built from other serialisers.
struct TypeFicheParam {
  TypeCoupleParam Couple;
  std::vector<UString> Noms;
  // A fixed array is written without a count, unlike Noms: three values of 2 bytes make 6 bytes.
  std::array<int16_t, 3> Notes{};
  TypeGenreParam Genre = GP_Aucun;
  friend bool operator==(const TypeFicheParam&, const TypeFicheParam&) = default;
};
TS_DECRIRE_RECORD(TypeFicheParam, (Couple, Noms, Notes, Genre))

// Marshalled as raw bytes by its name, in its 32-bit layout.
struct TypeQuantiteViolation {
  // Followed on the wire by 4 bytes of padding, so that Poids starts at offset 8 and one value
  // takes 16 bytes.
  int32_t Nombre = 0;
  double Poids = 0;
  friend bool operator==(const TypeQuantiteViolation&, const TypeQuantiteViolation&) = default;
};
TS_DECRIRE_RECORD(TypeQuantiteViolation, (Nombre, Poids))

struct IValeurEssai : public virtual IInterface {
  TS_INTERFACE(IValeurEssai, "{5D3F0C39-7E62-4B55-9C7E-2E8F3E0B7A11}");
  virtual int32_t Valeur() = 0;
};

// A serialisable object with one value; counts its destructions.
class TValeurEssai : public TObjetSerialisable, public virtual IValeurEssai {
 public:
  TS_CLASSE(TValeurEssai, TObjetSerialisable)
  TS_INTERFACES(IValeurEssai)
  explicit TValeurEssai(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  // The counter is never reset. A test notes it beforehand and checks the difference, so that the
  // order of the tests does not matter.
  ~TValeurEssai() override { ++Detruits; }
  int32_t Valeur() override { return FValeur; }
  // Writes the value alone and ignores the format. Deserialiser must read back exactly the same 4
  // bytes, otherwise whatever follows in the stream is shifted.
  void Serialiser(IFormatter* f, TCustomFormatSerialisation*) override {
    f->EcrireLongInt(FValeur);
  }
  void Deserialiser(IFormatter* f, TCustomFormatSerialisation*) override {
    f->LireLongInt(FValeur);
  }
  int32_t FValeur = 0;
  static inline int Detruits = 0;
};
// A stream designates an object by its class name, TVALEURESSAI, and reading has to create the
// object from that text.
TS_DECLARER_CLASSE_SERIALISABLE(TValeurEssai);

// Serialisable, without IValeurEssai.
class TAutreEssai : public TObjetSerialisable {
 public:
  TS_CLASSE(TAutreEssai, TObjetSerialisable)
  explicit TAutreEssai(bool ALiberer = true) : TObjetSerialisable(ALiberer) {}
  // Lets a test prove that an object read and then rejected was destroyed.
  ~TAutreEssai() override { ++Detruits; }
  static inline int Detruits = 0;
};
TS_DECLARER_CLASSE_SERIALISABLE(TAutreEssai);

namespace {

using essai::Chaine;
using essai::Entier;
using essai::Octets;
using essai::operator+;

// A description of the default serialiser of a type, bound to it.
std::unique_ptr<TInfoParametreServiceInvocable> Description(const UString& ANom,
                                                            const TInfoType* AType) {
  auto d = std::make_unique<TInfoParametreServiceInvocable>();
  d->FNom = ANom;
  // Only the pointer is kept; the type information must outlive the description.
  d->FType = AType;
  d->SetSerialisateur(CreerSerialisateurParametre(AType));
  return d;
}

// Runs AAction with a binary formatter over AFlux.
template <class F>
void AvecFormateur(TMemoryStream& AFlux, F&& AAction) {
  // The formatter works on the caller's stream, which must outlive it, and writes text as UTF-8:
  // an é is expected as the two bytes C3 A9.
  auto f = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &AFlux);
  AAction(static_cast<IFormatter*>(f.get()));
}

// The bytes of a value written through a holder, as a calling side does.
Octets Encoder(const TInfoParametreServiceInvocable& d, const void* AValeur,
               bool ASurPlace = false) {
  TMemoryStream LFlux;
  AvecFormateur(LFlux, [&](IFormatter* f) {
    // With false, the holder does not free its value when destroyed: the value still belongs to
    // the caller, and an object pointer copied into the holder would otherwise be freed under its
    // owner.
    TConteneurTemporaire c(d, false);
    d.CopierMemoireEx(AValeur, c->FAdresseValeur, false);
    d.ConteneurVersFormateurEx(c.get(), f, ASurPlace);
  });
  return LFlux.Octets();
}

// A value read through a holder and handed over to AValeur (the holder is
// then destroyed without freeing what it handed over).
void Decoder(const TInfoParametreServiceInvocable& d, const Octets& AOctets, void* AValeur,
             bool ASurPlace = false) {
  TMemoryStream LFlux(AOctets);
  AvecFormateur(LFlux, [&](IFormatter* f) {
    TConteneurTemporaire c(d, false);
    // The present value goes into the holder first. A read in place needs the object already held,
    // and a refused interface leaves this value to be copied back.
    d.CopierMemoireEx(AValeur, c->FAdresseValeur, false);
    d.FormateurVersConteneurEx(c.get(), f, ASurPlace);
    // Reached only if the read raised nothing. On an exception AValeur keeps what it had, which
    // the tests of refused values rely on.
    d.CopierMemoireEx(c->FAdresseValeur, AValeur, false);
  });
}

Octets SerialiserDescription(const TInfoParametreServiceInvocable& d,
                             TCustomFormatSerialisation* AFormat = TFSTout::Instance()) {
  TMemoryStream LFlux;
  AvecFormateur(LFlux, [&](IFormatter* f) { d.Serialiser(f, AFormat); });
  return LFlux.Octets();
}

std::unique_ptr<TInfoParametreServiceInvocable> DeserialiserDescription(const Octets& AOctets) {
  auto d = std::make_unique<TInfoParametreServiceInvocable>();
  TMemoryStream LFlux(AOctets);
  AvecFormateur(LFlux, [&](IFormatter* f) { d->Deserialiser(f, TFSTout::Instance()); });
  // The description must consume its bytes to the last one. EXPECT is used because the ASSERT
  // macros return without a value and cannot stand in a function that returns one.
  EXPECT_EQ(LFlux.Restant(), 0);
  return d;
}

// Collects the anomalies reported during its life.
struct Anomalies {
  // Static so that the handler, a lambda without capture, can reach it. It is therefore shared
  // between instances, and each new one empties it.
  static inline std::vector<UString> Recues;
  TGestionnaireAnomalie FPrecedent;
  Anomalies()
      : FPrecedent(InstallerGestionnaireAnomalie([](const UString& t) { Recues.push_back(t); })) {
    Recues.clear();
  }
  // Puts back the handler found at construction, so that later tests do not report into this list.
  ~Anomalies() { InstallerGestionnaireAnomalie(FPrecedent); }
};

// ---------------------------------------------------------------------------

TEST(InfoParametre, FormeBinaireOctetPourOctet) {
  auto d = Description(u"A", InfoType<int32_t>());
  d->FOffset = 16;
  d->FModes = {mpEntrant, mpParReference};
  d->FPlusieursParametres = true;
  // In order: name, offset in 4 bytes, modes in one byte, serialiser class in capitals, its size,
  // then FNePasLibererLaValeur (0) and FPlusieursParametres (1). The two modes set bits 0 and 2: 1
  // + 4 = 5. The type itself is not written, which is why a description read back must be bound
  // before use.
  const Octets LAttendu = Chaine("A") + Entier(16) + Octets{0x05} +
                          Chaine("TSERIALISATEURPARAMETRERAW") + Entier(4) + Octets{0x00, 0x01};
  EXPECT_EQ(SerialiserDescription(*d), LAttendu);

  auto r = DeserialiserDescription(LAttendu);
  EXPECT_EQ(r->FNom, u"A");
  EXPECT_EQ(r->FOffset, 16);
  EXPECT_TRUE((r->FModes == TypeModesParametre{mpEntrant, mpParReference}));
  EXPECT_FALSE(r->FNePasLibererLaValeur);
  EXPECT_TRUE(r->FPlusieursParametres);
  EXPECT_EQ(dynamic_cast<TSerialisateurParametreRaw*>(r->FSerialisateur.get())->FTaille, 4);
  // Writing again what was read must give the same bytes; this also covers what is not compared
  // field by field.
  EXPECT_EQ(SerialiserDescription(*r), LAttendu);
}

// Every default serialiser, written in a description, read back, bound to the
// local type: its bytes and the bytes of a value through it are unchanged.
TEST(InfoParametre, AllerRetourDeChaqueSerialiseurPuisLiaison) {
  auto LObjet = Nouveau<TValeurEssai>(true);
  IPtr<IValeurEssai> LInterface = LObjet;
  // LInterface refers to the same object, so the value set here is the one written through it.
  LObjet->FValeur = 9;
  TypeFicheParam LFiche{{3, u"trois"}, {u"a", u"bé"}, {1, -2, 3}, GP_Prof};
  std::vector<TypeCoupleParam> LCouples = {{1, u"x"}, {2, u"y"}};
  UString LTexte = u"Élève";
  TypeJoursParam LJours{JP_1, JP_20};
  TGUID LGuid = TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  struct Cas {
    const char* Nom;
    const TInfoType* Type;
    // Address of the variable holding the value; for an interface this is the address of the IPtr,
    // not of the object.
    const void* Valeur;
    const char* Classe;
  };
  const Cas LCas[] = {
      {"texte", InfoType<UString>(), &LTexte, "TSerialisateurParametreString"},
      {"ensemble", InfoType<TypeJoursParam>(), &LJours, "TSerialisateurParametreRaw"},
      {"guid", InfoType<TGUID>(), &LGuid, "TSerialisateurParametreRaw"},
      {"interface", InfoType<IPtr<IValeurEssai>>(), &LInterface,
       "TSerialisateurParametreInterface"},
      {"record", InfoType<TypeFicheParam>(), &LFiche, "TSerialisateurParametreRecord"},
      {"tableau", InfoType<std::vector<TypeCoupleParam>>(), &LCouples,
       "TSerialisateurParametreTableauDynamique"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto d = Description(u"P", c.Type);
    EXPECT_EQ(VersUtf8(dynamic_cast<TObjetInterfacable*>(d->FSerialisateur.get())->ClassName()),
              c.Classe);
    Octets LForme = SerialiserDescription(*d);
    auto r = DeserialiserDescription(LForme);
    EXPECT_EQ(SerialiserDescription(*r), LForme);
    // A description read from a stream knows no local type. It must be bound before Encoder, which
    // creates a holder and would otherwise raise EInvalidOperation.
    r->LierTypeLocal(c.Type);
    EXPECT_EQ(Encoder(*r, c.Valeur), Encoder(*d, c.Valeur));
  }
}

TEST(InfoParametre, RecordEcritChampParChampSansNomNiNombre) {
  auto d = Description(u"ACouple", InfoType<TypeCoupleParam>());
  TypeCoupleParam v{7, u"ab"};
  // The 4 bytes of A, then the string B: neither field names nor a number of fields, so both sides
  // must agree on the order.
  const Octets LAttendu = Entier(7) + Chaine("ab");
  EXPECT_EQ(Encoder(*d, &v), LAttendu);
  TypeCoupleParam LLu;
  Decoder(*d, LAttendu, &LLu);
  EXPECT_EQ(LLu, v);

  auto f = Description(u"AFiche", InfoType<TypeFicheParam>());
  TypeFicheParam LFiche{{3, u"é"}, {u"a", u""}, {1, -2, 3}, GP_Prof};
  // Couple gives 3 and é; Noms its count 2 and two strings; Notes three little-endian values
  // without count, -2 being FE FF; Genre a single byte 2, although the enumeration may take more
  // in memory.
  EXPECT_EQ(Encoder(*f, &LFiche), Entier(3) + Chaine("\xC3\xA9") + Entier(2) + Chaine("a") +
                                      Chaine("") + Octets({1, 0, 0xFE, 0xFF, 3, 0}) + Octets({2}));
  TypeFicheParam LFicheLue;
  Decoder(*f, Encoder(*f, &LFiche), &LFicheLue);
  EXPECT_EQ(LFicheLue, LFiche);
}

TEST(InfoParametre, TableauOuvertEtTableauDynamique) {
  // Built by hand, without a type of its own: the element serialiser is set first, then
  // LierTypeLocal receives the type of an element, not that of an array.
  auto o = std::make_unique<TInfoParametreServiceInvocable>();
  auto LOuvert = Nouveau<TSerialisateurParametreTableauOuvert>();
  o->FSerialisateur = LOuvert;
  LOuvert->SetSerialisateurElement(CreerSerialisateurParametre(InfoType<int32_t>()));
  LOuvert->LierTypeLocal(InfoType<int32_t>());

  TypeTableauOuvert LVide;
  // An open array carries its highest index and not its count: -1 when empty, 2 for three
  // elements. The dynamic array further down carries the count, hence 0 when empty.
  EXPECT_EQ(Encoder(*o, &LVide), Entier(-1));
  int32_t LValeurs[3] = {5, -6, 7};
  TypeTableauOuvert LTrois{LValeurs, 2};
  const Octets LForme = Entier(2) + Entier(5) + Entier(-6) + Entier(7);
  EXPECT_EQ(Encoder(*o, &LTrois), LForme);
  {
    // The holder keeps the elements it read.
    TMemoryStream LFlux(LForme);
    AvecFormateur(LFlux, [&](IFormatter* f) {
      // With true the holder frees the elements it read, which have no other owner. The pointer t
      // is therefore valid inside this lambda only.
      TConteneurTemporaire c(*o, true);
      o->FormateurVersConteneurEx(c.get(), f, false);
      auto* t = static_cast<TypeTableauOuvert*>(c->FAdresseValeur);
      ASSERT_EQ(t->TailleMoinsUn, 2);
      EXPECT_EQ(static_cast<int32_t*>(t->PtrValeurs)[1], -6);
    });
  }

  auto d = Description(u"ANoms", InfoType<std::vector<UString>>());
  std::vector<UString> LNil;
  EXPECT_EQ(Encoder(*d, &LNil), Entier(0));
  // Starts with old content to show that reading replaces the array instead of adding to it.
  std::vector<UString> LLu = {u"ancien"};
  Decoder(*d, Entier(0), &LLu);
  EXPECT_TRUE(LLu.empty());
  std::vector<UString> LNoms = {u"a", u"bc"};
  Decoder(*d, Encoder(*d, &LNoms), &LLu);
  EXPECT_EQ(LLu, LNoms);
}

// Counts that the stream cannot hold raise before any allocation, and leave
// the held array empty.
TEST(InfoParametre, NombresInvraisemblablesRefuses) {
  auto d = Description(u"ACouples", InfoType<std::vector<TypeCoupleParam>>());
  auto q = Description(u"AQuantites", InfoType<std::vector<TypeQuantiteViolation>>());
  auto o = std::make_unique<TInfoParametreServiceInvocable>();
  auto LOuvert = Nouveau<TSerialisateurParametreTableauOuvert>();
  o->FSerialisateur = LOuvert;
  LOuvert->SetSerialisateurElement(CreerSerialisateurParametre(InfoType<UString>()));
  LOuvert->LierTypeLocal(InfoType<UString>());
  struct Cas {
    const char* Nom;
    const TInfoParametreServiceInvocable* Info;
    Octets Flux;
  };
  // Each count is set against the bytes left. Three quantities need 3 x 16 = 48 bytes and 4
  // remain; counting one byte per value would let 3 pass. For an open array the number is the
  // highest index: -1 is the lowest accepted, and 100 announces 101 strings for 8 bytes.
  const Cas LCas[] = {
      {"négatif", d.get(), Entier(-1) + Octets(64)},
      {"plus d'éléments que d'octets restants", d.get(), Entier(1000) + Octets(64)},
      {"énorme", d.get(), Entier(0x7FFFFFFF)},
      {"seize octets par valeur, quatre restants", q.get(), Entier(3) + Octets(4)},
      {"tableau ouvert, indice haut sous -1", o.get(), Entier(-2) + Octets(8)},
      {"tableau ouvert trop long", o.get(), Entier(100) + Octets(8)},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TMemoryStream LFlux(c.Flux);
    AvecFormateur(LFlux, [&](IFormatter* f) {
      TConteneurTemporaire h(*c.Info, true);
      try {
        c.Info->FormateurVersConteneurEx(h.get(), f, false);
        // Reached only when the read was accepted. An exception of another type than EReadError is
        // not caught here and fails the test by itself.
        ADD_FAILURE();
      } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), u"Erreur de lecture du flux");
      }
      // The pointer tells which description the case uses, and so the real type behind
      // FAdresseValeur. The holder frees its content on leaving the lambda, so a refused read must
      // leave it empty.
      if (c.Info == d.get()) {
        EXPECT_TRUE(static_cast<std::vector<TypeCoupleParam>*>(h->FAdresseValeur)->empty());
      }
      if (c.Info == o.get()) {
        EXPECT_EQ(static_cast<TypeTableauOuvert*>(h->FAdresseValeur)->PtrValeurs, nullptr);
      }
    });
  }
}

// Plain values cross in their original 32-bit bytes, whatever this program's
// layout.
TEST(InfoParametre, OctetsOriginauxDesValeursSimples) {
  TypeGenreParam LGenre = GP_Prof;
  Extended LReel = -1.5L;
  // JP_0 is bit 0 of the first byte (01), JP_9 bit 1 of the second (02), JP_20 bit 4 of the third
  // (10 in hexadecimal); the fourth byte is padding.
  TypeJoursParam LJours{JP_0, JP_9, JP_20};
  TGUID LGuid = TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  const auto LOctetsGuid = LGuid.Octets();
  // Expected as 7 in 4 bytes, 4 zero bytes of padding, then the 8 bytes of 0.5.
  TypeQuantiteViolation LQuantite{7, 0.5};
  bool LVrai = true;
  TMemoryStream LExtended;
  // The expected bytes come from EcrireExtended itself: the test checks that the raw serialiser
  // agrees with the formatter, not a fixed sequence.
  AvecFormateur(LExtended, [&](IFormatter* f) { f->EcrireExtended(LReel); });
  Octets LDemi(8);
  double x = 0.5;
  std::memcpy(LDemi.data(), &x, 8);
  struct Cas {
    const char* Nom;
    const TInfoType* Type;
    void* Valeur;
    Octets Attendu;
  };
  const Cas LCas[] = {
      {"énumération en 1 octet", InfoType<TypeGenreParam>(), &LGenre, {2}},
      {"extended en 10 octets", InfoType<Extended>(), &LReel, LExtended.Octets()},
      {"ensemble de 3 octets en 4", InfoType<TypeJoursParam>(), &LJours, {0x01, 0x02, 0x10, 0x00}},
      {"guid", InfoType<TGUID>(), &LGuid, Octets(LOctetsGuid.begin(), LOctetsGuid.end())},
      {"quantité en disposition 32 bits", InfoType<TypeQuantiteViolation>(), &LQuantite,
       Entier(7) + Entier(0) + LDemi},
      {"booléen", InfoType<bool>(), &LVrai, {1}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(c.Nom);
    auto d = Description(u"P", c.Type);
    ASSERT_NE(dynamic_cast<TSerialisateurParametreRaw*>(d->FSerialisateur.get()), nullptr);
    EXPECT_EQ(Encoder(*d, c.Valeur), c.Attendu);
    // Read back into a fresh value of the type.
    std::vector<char> LStockage(c.Type->TailleCpp + 16);
    // Moves to the next multiple of 16, as a char buffer may not be aligned for the type. The
    // shift is 1 to 16 bytes, 8 for an address ending in 8 and 16 for one already aligned, and the
    // 16 extra bytes cover it.
    void* LLu = LStockage.data() + (16 - reinterpret_cast<uintptr_t>(LStockage.data()) % 16);
    // Must come before Decoder, which starts by copying the present value of the target. The
    // storage is mere chars, so the matching Detruire has to be called by hand.
    c.Type->Operations.Construire(LLu);
    Decoder(*d, c.Attendu, LLu);
    // The type is known only through its TInfoType here, so values are compared by their bytes
    // once written again.
    EXPECT_EQ(Encoder(*d, LLu), c.Attendu);
    c.Type->Operations.Detruire(LLu);
  }
  auto g = Description(u"AGenre", InfoType<TypeGenreParam>());
  TypeGenreParam LLu = GP_Aucun;
  // 3 is one past GP_Prof. The exception leaves Decoder before its final copy, so LLu keeps
  // GP_Aucun.
  EXPECT_THROW(Decoder(*g, {3}, &LLu), ERangeError);
  EXPECT_EQ(LLu, GP_Aucun);
  // A set bit over the highest element (21) is refused; the padding byte of
  // a 3-byte set is not looked at.
  auto j = Description(u"AJours", InfoType<TypeJoursParam>());
  // In the third byte, 20 in hexadecimal is bit 5, element 16 + 5 = 21, and 80 is bit 7, element
  // 23: the first and the last of the unused bits.
  for (const Octets& o : {Octets{0x01, 0x00, 0x20, 0x00}, Octets{0x00, 0x00, 0x80, 0x00}}) {
    TypeJoursParam LJoursLus{JP_9};
    EXPECT_THROW(Decoder(*j, o, &LJoursLus), ERangeError);
    EXPECT_EQ(LJoursLus, (TypeJoursParam{JP_9}));
  }
  TypeJoursParam LJoursLus;
  Decoder(*j, {0x00, 0x00, 0x10, 0xFF}, &LJoursLus);
  EXPECT_EQ(LJoursLus, (TypeJoursParam{JP_20}));
  auto b = Description(u"ABooleen", InfoType<bool>());
  bool LBooleen = false;
  // A boolean is not held to 0 and 1: the byte 2 is accepted and read as true.
  Decoder(*b, {2}, &LBooleen);
  EXPECT_TRUE(LBooleen);
}

TEST(InfoParametre, InterfaceEntiereOuSurPlace) {
  auto d = Description(u"AValeur", InfoType<IPtr<IValeurEssai>>());
  auto LObjet = Nouveau<TValeurEssai>(true);
  IPtr<IValeurEssai> LValeur = LObjet;
  LObjet->FValeur = 5;
  // A whole object is its class name followed by its content. In place, the content alone is
  // written, since the reader already holds an object of the right class.
  const Octets LEnveloppe = Chaine("TVALEURESSAI") + Entier(5);
  EXPECT_EQ(Encoder(*d, &LValeur), LEnveloppe);
  EXPECT_EQ(Encoder(*d, &LValeur, true), Entier(5));
  IPtr<IValeurEssai> LNil;
  // Nil has its own name in the whole form. In place it writes nothing at all, so the reader must
  // know by itself that there is no object.
  EXPECT_EQ(Encoder(*d, &LNil), Chaine("NIL"));
  EXPECT_EQ(Encoder(*d, &LNil, true), Octets{});

  IPtr<IValeurEssai> LLu;
  Decoder(*d, LEnveloppe, &LLu);
  ASSERT_TRUE(LLu);
  // The whole form creates a new object; the one that was written is left alone.
  EXPECT_NE(LLu.get(), LValeur.get());
  EXPECT_EQ(LLu->Valeur(), 5);
  // In place: the content goes into the object already held.
  Decoder(*d, Entier(8), &LValeur, true);
  // Seen through LObjet, which proves that the existing object was filled and not replaced.
  EXPECT_EQ(LObjet->FValeur, 8);
  Decoder(*d, Chaine("NIL"), &LLu);
  EXPECT_FALSE(LLu);
}

// An object that lacks the expected interface raises no exception: the former value stays, the
// object read is destroyed and one anomaly is reported, naming the parameter and the IID.
TEST(InfoParametre, ObjetSansLInterfaceAttendueGardeLaValeurEtLeSignale) {
  Anomalies LAnomalies;
  auto d = Description(u"AValeur", InfoType<IPtr<IValeurEssai>>());
  auto LObjet = Nouveau<TValeurEssai>(true);
  IPtr<IValeurEssai> LValeur = LObjet;
  int LAutresDetruits = TAutreEssai::Detruits;
  Decoder(*d, Chaine("TAUTREESSAI"), &LValeur);
  EXPECT_EQ(LValeur.get(), static_cast<IValeurEssai*>(LObjet.get()));
  EXPECT_EQ(TAutreEssai::Detruits, LAutresDetruits + 1);  // the object read is not kept
  // ASSERT, because the next lines index the first message.
  ASSERT_EQ(Anomalies::Recues.size(), 1u);
  EXPECT_NE(Anomalies::Recues[0].find(u"AValeur"), UString::npos);
  EXPECT_NE(Anomalies::Recues[0].find(IValeurEssai::IID.VersTexte()), UString::npos);
}

TEST(InfoParametre, ObjetLibereSeulementQuandDemandeEtPermis) {
  auto d = Description(u"AObjet", InfoType<TValeurEssai*>());
  ASSERT_NE(dynamic_cast<TSerialisateurParametreObject*>(d->FSerialisateur.get()), nullptr);
  int LAvant = TValeurEssai::Detruits;
  // Not reference counted: such an object lives until something destroys it explicitly, which
  // makes each release visible in the counter.
  auto* LAncien = CreerNonCompte<TValeurEssai>(false);
  auto* LNouveau = CreerNonCompte<TValeurEssai>(false);
  TValeurEssai* LCible = LAncien;

  d->FNePasLibererLaValeur = true;
  // The last argument asks for the replaced object to be freed, but FNePasLibererLaValeur forbids
  // it. LAncien stays alive and is used again below.
  d->CopierMemoireEx(&LNouveau, &LCible, true);
  EXPECT_EQ(LCible, LNouveau);
  EXPECT_EQ(TValeurEssai::Detruits, LAvant);

  d->FNePasLibererLaValeur = false;
  d->CopierMemoireEx(&LAncien, &LCible, true);  // frees LNouveau, replaced
  EXPECT_EQ(TValeurEssai::Detruits, LAvant + 1);
  // Source and target hold the same pointer: freeing the replaced object would leave the target on
  // a destroyed one.
  d->CopierMemoireEx(&LAncien, &LCible, true);  // the same object: not freed
  EXPECT_EQ(TValeurEssai::Detruits, LAvant + 1);
  // Frees the object and sets the pointer to null, so that a later release cannot free it twice.
  // Both objects are now destroyed, hence LAvant + 2.
  d->ReinitialiserMemoireEx(&LCible, true);
  EXPECT_EQ(LCible, nullptr);
  EXPECT_EQ(TValeurEssai::Detruits, LAvant + 2);

  // Read not in place: the object read replaces the reference; the reader's
  // holder frees it when destroyed with "free".
  TValeurEssai* LLu = nullptr;
  Decoder(*d, Chaine("TVALEURESSAI") + Entier(4), &LLu);
  ASSERT_NE(LLu, nullptr);
  EXPECT_EQ(LLu->FValeur, 4);
  // Decoder handed the object over without keeping it, so the test owns it and must destroy it.
  LLu->Detruire();
}

TEST(InfoParametre, CheminPointeDansLesSousParametres) {
  // Built with true, the list owns its descriptions; release() below hands them over so that they
  // have one owner only.
  TypeListeInfoParametresServiceInvocable LMethode(true);
  auto a = Description(u"AParametre", InfoType<TypeFicheParam>());
  auto t = Description(u"ATableauEleves", InfoType<std::vector<TypeCoupleParam>>());
  auto n = Description(u"ANombre", InfoType<int32_t>());
  LMethode.AjouterInfoParametre(a.release());
  LMethode.AjouterInfoParametre(t.release());
  LMethode.AjouterInfoParametre(n.release());
  struct Cas {
    const char16_t* Chemin;
    std::vector<const char16_t*> Noms;
  };
  // The path found goes from the innermost name to the parameter, and letter case is ignored. An
  // unknown name at some level gives an empty list, not the part already found; the same goes for
  // a name searched under an integer, which has no sub-parameters.
  const Cas LCas[] = {
      {u"aparametre", {u"AParametre"}},
      {u"AParametre.Couple", {u"Couple", u"AParametre"}},
      {u"AParametre.couple.B", {u"B", u"Couple", u"AParametre"}},
      {u"ATableauEleves.Elements", {u"Elements", u"ATableauEleves"}},
      {u"ATableauEleves.Elements.A", {u"A", u"Elements", u"ATableauEleves"}},
      {u"Inconnu", {}},
      {u"AParametre.Inconnu", {}},
      {u"ANombre.Champ", {}},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Chemin));
    TypeListeInfoParametresServiceInvocable LChemin;
    LMethode.GetListeInfoParametreDeNom(c.Chemin, LChemin);
    // ASSERT keeps the loop from indexing beyond a list that is too short.
    ASSERT_EQ(LChemin.Nombre(), static_cast<int32_t>(c.Noms.size()));
    for (size_t i = 0; i < c.Noms.size(); ++i)
      EXPECT_EQ(LChemin[static_cast<int32_t>(i)]->FNom, c.Noms[i]);
  }
  // Following the path from a record value reaches the field.
  TypeListeInfoParametresServiceInvocable LChemin;
  LMethode.GetListeInfoParametreDeNom(u"AParametre.Couple.B", LChemin);
  TypeFicheParam LFiche;
  LFiche.Couple.B = u"trouvé";
  void* p = &LFiche;
  // The list holds B, Couple, AParametre. The last is the record whose address p already is, so
  // the walk starts at index 3 - 2 = 1: Couple within the record, then B within Couple.
  for (int32_t i = LChemin.Nombre() - 2; i >= 0; --i) p = LChemin[i]->GetAdresseValeurDansRecord(p);
  EXPECT_EQ(*static_cast<UString*>(p), u"trouvé");
}

TEST(InfoParametre, RecordPourTailleMemoireSeulement) {
  auto d = Description(u"ACouple", InfoType<TypeCoupleParam>());
  const Octets LTout = SerialiserDescription(*d);
  const Octets LTaille = SerialiserDescription(*d, TFSJustePourTailleMemoire::Instance());
  // The part common to both formats: name, offset 0, no mode, serialiser class and size.
  const Octets LEnTete = Chaine("ACouple") + Entier(0) + Octets{0} +
                         Chaine("TSERIALISATEURPARAMETRERECORD") + Entier(8);
  // The size-only form ends with the two booleans, right after the size: the descriptions of the
  // fields are left out. The full form starts with the same bytes and is longer.
  EXPECT_EQ(LTaille, LEnTete + Octets({0, 0}));
  EXPECT_GT(LTout.size(), LTaille.size());
  EXPECT_TRUE(std::equal(LEnTete.begin(), LEnTete.end(), LTout.begin()));
}

TEST(InfoParametre, FormePourTrace) {
  auto d = Description(u"A", InfoType<int32_t>());
  d->FOffset = 16;
  d->FModes = {mpEntrant, mpParReference};
  TMemoryStream LFlux;
  auto f = Nouveau<TFormateurTexte>(ENC_UTF8, u"  ", u"", false, &LFlux);
  d->SerialiserPourTrace(f.get(), TFSPourTrace::Instance());
  // Same order as the binary form, preceded by the class name. Modes appear by name instead of as
  // a bit mask, and the content of the serialiser is indented one level deeper than that of the
  // description.
  EXPECT_EQ(std::string(LFlux.Octets().begin(), LFlux.Octets().end()),
            "Classe\r\n  TInfoParametreServiceInvocable\r\n"
            "Nom\r\n  A\r\n"
            "Offset\r\n  16\r\n"
            "Modes\r\n  [mpEntrant,mpParReference]\r\n"
            "Serialisateur\r\n  Classe\r\n    TSerialisateurParametreRaw\r\n  Taille\r\n    4\r\n"
            "NePasLibererLaValeur\r\n  false\r\n"
            "PlusieursParametres\r\n  false\r\n");
}

TEST(InfoParametre, SerialiseurNonLieOuMalLie) {
  auto d = Description(u"ACouple", InfoType<TypeCoupleParam>());
  auto r = DeserialiserDescription(SerialiserDescription(*d));
  // Without a local type the program does not know what to build in the holder, so creation is
  // refused.
  EXPECT_THROW(r->CreerConteneurEx(), EInvalidOperation);
  // Binding compares the local type with the serialiser read: a record with other fields raises
  // EInvalidCast, as does a string for a 4-byte raw serialiser.
  EXPECT_THROW(r->LierTypeLocal(InfoType<TypeFicheParam>()), EInvalidCast);
  EXPECT_THROW(Description(u"X", InfoType<int32_t>())->LierTypeLocal(InfoType<UString>()),
               EInvalidCast);
  // A raw serialiser unbound carries its bytes as they stand.
  auto b = std::make_unique<TInfoParametreServiceInvocable>();
  // The size 3 is enough here: with a null type no conversion applies and the bytes go through
  // unchanged.
  b->FSerialisateur = Nouveau<TSerialisateurParametreRaw>(3, nullptr);
  uint8_t LOctets[3] = {1, 2, 3};
  EXPECT_EQ(Encoder(*b, LOctets), (Octets{1, 2, 3}));
}

TEST(InfoParametre, AdresseDansLeCadreEtRetourSurPlace) {
  int32_t x = 0;
  UString s;
  // The frame holds the address of each value, not the values: FIndiceCadre selects an entry of
  // this array.
  void* LValeurs[] = {&x, &s};
  TCadreAppel LCadre{nullptr, LValeurs, 2};
  TInfoParametreServiceInvocable d;
  d.FIndiceCadre = 1;
  EXPECT_EQ(d.GetAdresseValeurSurPile(LCadre), &s);
  // Replaces the address in the frame; neither x nor s is modified.
  d.SetAdresseValeurSurPile(LCadre, &x);
  EXPECT_EQ(LValeurs[1], &x);
  // Equal to the number of values, so the first index outside the frame.
  d.FIndiceCadre = 2;
  EXPECT_THROW(d.GetAdresseValeurSurPile(LCadre), EInvalidOperation);
  d.FModes = {mpEntrant, mpSortant};
  EXPECT_TRUE(d.RetourSurPlace());
  // Adding mpParReference alone turns the answer from true to false.
  d.FModes = {mpEntrant, mpSortant, mpParReference};
  EXPECT_FALSE(d.RetourSurPlace());
}

TEST(InfoParametre, NombreDeDescriptionsInvraisemblable) {
  TypeListeInfoParametresServiceInvocable LListe;
  // A million descriptions announced with 10 bytes left: the count is refused with EReadError and
  // the list stays empty.
  TMemoryStream LFlux(Entier(1000000) + Octets(10));
  EXPECT_THROW(
      AvecFormateur(LFlux, [&](IFormatter* f) { LListe.Deserialiser(f, TFSTout::Instance()); }),
      EReadError);
  EXPECT_EQ(LListe.Nombre(), 0);
}

}  // namespace
}  // namespace tessaron
