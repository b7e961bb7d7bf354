// Stored forms from the travel times to the zones: the stored layouts byte
// for byte, whole tables written and read back, the violation's identity by
// kind and diagnostic, the older violations dropped, the initial internship
// types, intervention types and zones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "essais/DossierEssai.h"
#include "foundation/noyau/Flux.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/BaseXiSco.h"
#include "school/forms/core/tests/EncodeursAnciensEssai.h"
#include "school/forms/grading/FormesScoTravailAFaireVisas.h"
#include "school/forms/life/FormesScoTypesStagesInterventions.h"
#include "school/forms/structure/FormesScoVillesZones.h"
#include "school/forms/tests/ArticlesRequisEssai.h"
#include "school/forms/tests/FormesScoClassesCoursEssai.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/FormesScoTrajetSiteZoneEssai.h"
#include "school/forms/timetable/FormesScoViolations.h"
#include "school/interfaces/life/ServiceSco_TypeDeStage.h"
#include "school/interfaces/structure/ServiceSco_Zone.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/structure/TableSco_Zone.h"
#include "school/model/timetable/TableSco_Violation.h"

namespace tessaron {
namespace formes_trajet_zone {
using namespace essai;

// The round trip writes and reads the tables in this order and empties them in the reverse one.
// The count is also compared with the number of stored layouts, so a table added here needs a
// layout case in EnregistrementsStockesOctetParOctet too.
const char16_t* const KTables[] = {
    u"TRAJETSITE", u"TRAVAILAFAIRE", u"TYPEDESTAGE",       u"TYPEINTERVENTIONINFIRMERIE",
    u"VILLE",      u"VIOLATION",     u"VISACAHIERDETEXTE", u"ZONE"};

// The type and zone services of the tests: each creation noted and made in
// the table; Echec refuses the creations of that label.
struct TJournalEssai {
  std::vector<std::string> Appels;
  UString Echec;
  // The label is noted before the refusal, so a creation that throws still appears in Appels. A
  // test can therefore tell a type that was asked for and refused from one that was never asked
  // for.
  void Noter(const UString& l) {
    Appels.push_back(VersUtf8(l));
    if (l == Echec) throw EInvalidOperation(u"refusé");
  }
};

class TServiceTypeDeStageEssai : public TObjetInterfacable,
                                 public TNonApplicable_IServiceTypeDeStage {
 public:
  TS_CLASSE(TServiceTypeDeStageEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceTypeDeStage)
  TServiceTypeDeStageEssai(TBaseXiSco* ABase, TJournalEssai* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}
  // A refused label throws out of Noter before the table is touched, so no article is made and n
  // keeps the caller's value.
  void Creer(const UString& l, uint32_t& n) override {
    J->Noter(l);
    TypeTypeDeStage r;
    r.Libelle = l;
    n = B->XiTypeDeStage()->CreerArticle(r);
  }
  TBaseXiSco* B;
  TJournalEssai* J;
};

class TServiceZoneEssai : public TObjetInterfacable, public TNonApplicable_IServiceZone {
 public:
  TS_CLASSE(TServiceZoneEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceZone)
  TServiceZoneEssai(TBaseXiSco* ABase, TJournalEssai* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}
  void Creer(const UString& l, uint32_t& n) override {
    J->Noter(l);
    TypeZone r;
    // The defaults go in first and the label after them; in the other order ValeursParDefaut could
    // overwrite the label that was asked for.
    B->XiZone()->ValeursParDefaut(r);
    r.Libelle = l;
    n = B->XiZone()->CreerArticle(r);
  }
  TBaseXiSco* B;
  TJournalEssai* J;
};

// Only carries a service for the proxy list. Invoquer does nothing, so a call has an effect only
// when it reaches the object given to SetService directly.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

class FormesTrajetZone : public DossierEssai {
 protected:
  FormesTrajetZone() {
    // Each service is converted to its own service interface first, and its IInterface is taken
    // from there. Both services share the fixture's Journal, so Appels holds the calls to either
    // one in the order they came.
    const std::pair<TGUID, IPtr<IInterface>> LServices[] = {
        {IServiceTypeDeStage::IID, IPtr<IInterface>(static_cast<IServiceTypeDeStage*>(
                                       Nouveau<TServiceTypeDeStageEssai>(b.Xi(), &Journal).get()))},
        {IServiceZone::IID, IPtr<IInterface>(static_cast<IServiceZone*>(
                                Nouveau<TServiceZoneEssai>(b.Xi(), &Journal).get()))}};
    for (const auto& [g, s] : LServices) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(g);
      p->SetService(s);
      Proxies.AjouterProxy(p);
    }
    TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
  }
  // Members are destroyed in reverse order, so Proxies goes before the base in b. Detaching the
  // list here keeps the base from holding a pointer to a destroyed list while it is itself being
  // torn down.
  ~FormesTrajetZone() override { TSetupBaseXi::SetListeProxies(b.Xi(), nullptr); }

  // Converts one stored record through the form of ATable at AVersion.
  template <class TNet, class T>
  std::string Lire(const char16_t* ATable, const TNet& s, T& m,
                   const TypeVersion& AVersion = TNetBaseFormesSco::VersionProgrammeSco()) {
    // Instantiates the forms again on each call, so the forms left in place afterwards are those
    // of AVersion for PCV_NEBRIX. Ecrire depends on this.
    b.Instancier(AVersion, PCV_NEBRIX);
    TNetXi* f = b.Net->GetNetTableParNom(ATable);
    // An ASSERT macro cannot be used in a function that returns a value. The failure is recorded
    // here, and the text returned below is not empty, so a caller expecting no error fails as well
    // instead of going on with an unread record.
    EXPECT_NE(f, nullptr);
    if (!f) return "absente";
    IPtr<IErreur> e;
    f->ConvertirLecture(&s, &m, e, 0);
    return ArbreErreurs(e);
  }
  template <class TNet, class T>
  std::string Ecrire(const char16_t* ATable, const T& m, TNet& s) {
    // Works with whatever forms were instantiated last and does not choose a version itself. The
    // tests call Lire on the same table just before, which makes both directions use the same
    // form.
    TNetXi* f = b.Net->GetNetTableParNom(ATable);
    IPtr<IErreur> e;
    f->ConvertirEcriture(&m, &s, e, 0, 0);
    return ArbreErreurs(e);
  }
  // Turns a memory number into the identifier the file holds. Stored records refer to articles by
  // identifier and memory records by number, so the tests need both for one article.
  uint32_t Ident(const char16_t* ATable, uint32_t n) { return A.Table(ATable)->GetIdent(n); }

  // Declaration order matters: A is built from b, so b must come first. The constructor body runs
  // once all four members exist, which lets it hand out the addresses of Journal and Proxies.
  TBaseFormesScoEssai b;
  TArticlesRequisEssai A{b};
  TJournalEssai Journal;
  TListeProxiesServicesInvocables Proxies;
};

// --- Forms by version and product.

TEST_F(FormesTrajetZone, FormesSelonVersionEtProduit) {
  struct TCas {
    const char16_t* Table;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const char16_t* Forme;  // none: not stored
  } LCas[] = {
      {u"TRAJETSITE", {19, 9, 0, 0}, PCV_NEBRIX, nullptr},
      {u"TRAJETSITE", {11, 0, 0, 0}, PCV_MALVERO, nullptr},
      {u"TRAJETSITE", {12, 0, 0, 0}, PCV_MALVERO, u"TNetTrajetSite"},
      {u"TRAJETSITE", {5, 0, 0, 0}, PCV_KIV, u"TNetTrajetSite"},
      {u"TRAVAILAFAIRE", {19, 0, 0, 0}, PCV_KIV, nullptr},
      {u"TYPEDESTAGE", {9, 0, 0, 0}, PCV_MALVERO, nullptr},
      {u"TYPEINTERVENTIONINFIRMERIE", {23, 9, 9, 9}, PCV_KIV, nullptr},
      {u"TYPEINTERVENTIONINFIRMERIE", {24, 0, 0, 0}, PCV_QT, u"TNetTypeInterventionInfirmerie"},
      {u"VIOLATION", {23, 9, 9, 9}, PCV_NEBRIX, u"TNetViolationAvant2400"},
      {u"VIOLATION", {24, 0, 0, 0}, PCV_NEBRIX, u"TNetViolation"},
      {u"VIOLATION", {19, 0, 0, 0}, PCV_MALVERO, nullptr},
      {u"ZONE", {15, 0, 0, 0}, PCV_KIV, nullptr},
      {u"ZONE", {16, 0, 0, 0}, PCV_KIV, u"TNetZone"},
      {u"ZONE", {3, 0, 0, 0}, PCV_MALVERO, u"TNetZone"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Table) + " " + VersUtf8(c.Version.EnChaine()));
    b.Instancier(c.Version, c.Produit);
    TNetXi* f = b.Net->GetNetTableParNom(c.Table);
    if (!c.Forme) {
      EXPECT_EQ(f, nullptr);
      continue;
    }
    // Stops the whole test, not just this row, since the next line dereferences the form.
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(UString(f->Classe().Nom), c.Forme);
  }
}

// --- Stored layouts, byte for byte.

class TOctets {
 public:
  // The number's memory is copied as it stands, so the expected bytes follow the byte order of the
  // machine running the test.
  TOctets& C(uint32_t v) { return Brut(&v, 4); }
  TOctets& O(uint8_t v) { return Brut(&v, 1); }
  TOctets& D(double v) { return Brut(&v, 8); }
  TOctets& Q(uint64_t v) { return Brut(&v, 8); }
  // The length prefix counts bytes, not characters: the five letters of "Brève" take six bytes in
  // UTF-8, so the prefix is 6.
  TOctets& S(const std::string& v) {
    C(static_cast<uint32_t>(v.size()));
    return Brut(v.data(), v.size());
  }
  TOctets& Brut(const void* p, size_t n) {
    const auto* q = static_cast<const uint8_t*>(p);
    o.insert(o.end(), q, q + n);
    return *this;
  }
  std::vector<uint8_t> o;
};

// Starts from the stored record, not the memory one, so no reference or kind is converted and only
// the field order and widths are tested. The bytes are returned by value because the stream ends
// with the function.
template <class TNet>
std::vector<uint8_t> OctetsEnregistrement(TNetXi& f, const TNet& s) {
  TMemoryStream LFlux;
  auto x = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  f.EcrireArticle(x.get(), &s);
  return LFlux.Octets();
}

TEST_F(FormesTrajetZone, EnregistrementsStockesOctetParOctet) {
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  // Looks the form up at each call instead of keeping it, so the same lambda gives the older
  // violation form after the second Instancier at the end of the test.
  auto Forme = [&](const char16_t* n) -> TNetXi& { return *b.Net->GetNetTableParNom(n); };
  struct TCas {
    const char16_t* Table;
    std::vector<uint8_t> Ecrit;
    TOctets Attendu;
  };
  std::vector<TCas> LCas;
  LCas.push_back(
      {u"TRAJETSITE",
       OctetsEnregistrement(Forme(u"TRAJETSITE"), TypeNetTrajetSite{1, 2, 3, TypeDuree(0.5)}),
       TOctets().C(1).C(2).C(3).D(0.5)});
  // The kind of a homework takes four bytes here, while the kind of an internship type, in the
  // next case, takes one. The date is an eight-byte double.
  LCas.push_back({u"TRAVAILAFAIRE",
                  OctetsEnregistrement(Forme(u"TRAVAILAFAIRE"),
                                       TypeNetTravailAFaire{1, 45000.25, u"Lire", 2, u"T"}),
                  TOctets().C(1).D(45000.25).S("Lire").C(2).S("T")});
  LCas.push_back({u"TYPEDESTAGE",
                  OctetsEnregistrement(Forme(u"TYPEDESTAGE"), TypeNetTypeDeStage{1, 3, u"Ouvrier"}),
                  TOctets().C(1).O(3).S("Ouvrier")});
  LCas.push_back({u"TYPEINTERVENTIONINFIRMERIE",
                  OctetsEnregistrement(Forme(u"TYPEINTERVENTIONINFIRMERIE"),
                                       TypeNetTypeInterventionInfirmerie{1, 2, u"Brève"}),
                  TOctets().C(1).O(2).S("Br\xC3\xA8ve")});
  LCas.push_back({u"VILLE",
                  OctetsEnregistrement(Forme(u"VILLE"), TypeNetVille{1, u"Lyon", 2, u"69123"}),
                  TOctets().C(1).S("Lyon").C(2).S("69123")});
  {
    // Every byte of the two weekly blocks numbered, to show they go as they are.
    TypeNetViolation s;
    s.Ident = 9;
    s.FDomaineViole = TypeDomaine::DepuisValeur(0x0000123456789ABEull);
    // Each week's block starts 7 higher than the one before, so swapped or shifted weeks change
    // the bytes. Values wrap at 256: week 51, byte 83 gives 357 + 83 = 440, stored as 184. The
    // negative counts show that the sign survives the four-byte field.
    for (size_t w = 0; w < 52; ++w) {
      for (size_t k = 0; k < TypeQuantiteViolation::KTaille; ++k)
        s.FQuantiteHebdo[w].Octets[k] = static_cast<uint8_t>(w * 7 + k);
      s.FNbComplicesHebdo[w] = -static_cast<int32_t>(w);
    }
    s.FDebutDP = 4;
    s.FDureeDP = 2;
    // Seven different values, so two exchanged fields would show. They are stored as 1 + 4 + 1 + 1
    // + 1 + 1 + 4 bytes, which makes the 13 in the size below.
    s.FNetIdentite = {2, 5, 1, 3, 4, 48, 6};
    TOctets o;
    o.C(9).Q(s.FDomaineViole.ValeurBrute());
    for (const TypeQuantiteViolation& q : s.FQuantiteHebdo)
      o.Brut(q.Octets.data(), q.Octets.size());
    for (int32_t v : s.FNbComplicesHebdo) o.C(static_cast<uint32_t>(v));
    o.C(4).C(2).O(2).C(5).O(1).O(3).O(4).O(48).C(6);
    // Checks the expected bytes themselves before they serve as the reference. The blocks are 52
    // weeks of 84 bytes, 4368, and 52 counts of 4 bytes, 208; with the identifier, domain, start,
    // length and identity the record takes 4609 bytes.
    ASSERT_EQ(o.o.size(), 4u + 8 + 4368 + 208 + 8 + 13);
    LCas.push_back({u"VIOLATION", OctetsEnregistrement(Forme(u"VIOLATION"), s), o});
  }
  LCas.push_back({u"VISACAHIERDETEXTE",
                  OctetsEnregistrement(Forme(u"VISACAHIERDETEXTE"),
                                       TypeNetVisaCahierDeTexte{1, 2, 1, 3, 45000.5, u"Vu"}),
                  TOctets().C(1).C(2).O(1).C(3).D(45000.5).S("Vu")});
  LCas.push_back({u"ZONE", OctetsEnregistrement(Forme(u"ZONE"), TypeNetZone{1, 6, u"PU Secteur"}),
                  TOctets().C(1).O(6).S("PU Secteur")});
  // Fails when a table of KTables has no layout case, which the loop below could not notice on its
  // own.
  EXPECT_EQ(LCas.size(), std::size(KTables));
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Table));
    EXPECT_EQ(c.Ecrit, c.Attendu.o);
  }
  // The older violation: the same fields with 21 bytes a week.
  b.Instancier(TypeVersion{23, 1, 0, 0}, PCV_NEBRIX);
  TypeNetViolationAvant2400 a;
  // Only the size is checked: 52 weeks of 21 bytes make 1092, for a record of 1333 bytes.
  EXPECT_EQ(OctetsEnregistrement(Forme(u"VIOLATION"), a).size(), 4u + 8 + 1092 + 208 + 8 + 13);
}

// --- Whole tables written and read back.

// Each string field "<name> <k>", each 4-byte integer k, each date k + 0.25,
// each duration k hours; references and kinds stay.
void Remplir(const TDescriptionEnregistrement& d, void* r, uint32_t k) {
  for (const TInfoChampType& c : d.TypeInfo->Champs) {
    void* p = static_cast<char*>(r) + c.OffsetCpp;
    // Identifiers and references are left alone because a made-up number would point to no article
    // and the table could not be read back. Other fields are recognised by type and size, so a
    // one-byte kind matches no branch below and keeps its valid value.
    if (c.Nom == u"Ident" || c.Nom.starts_with(u"Numero")) continue;
    // With k = 6 a field Libelle becomes "Libelle 6", a date 6.25 and a duration 6 / 24 = 0.25
    // day. The quarter has an exact binary form, so the date comes back without rounding.
    if (c.Type->Genre == tkUString)
      *static_cast<UString*>(p) = c.Nom + u" " + DepuisUtf8(std::to_string(k));
    else if (c.Type->Genre == tkInteger && c.Type->TailleCpp == 4)
      c.Type->EcrireOrdinal(p, k);
    else if (c.Type->Genre == tkFloat && c.Type->TailleCpp == 8)
      *static_cast<double*>(p) = k + 0.25;
    else if (c.Type == InfoType<TypeDuree>())
      *static_cast<TypeDuree*>(p) = TypeDuree(k / 24.0);
  }
}

// Each table written, emptied and read back (the tables it refers to kept)
// writes the same bytes again.
TEST_F(FormesTrajetZone, TablesEcritesEtRelues) {
  b.Nouvelle();
  for (const char16_t* n : KTables) {
    TXiClientServeur_* t = A.Table(n);
    const TDescriptionEnregistrement& d = t->Description();
    // The record type is known only through its description at run time, so the storage is raw
    // memory with the size and alignment given there. The deleter must destroy the fields first,
    // then free with the same alignment; a plain delete could do neither.
    std::unique_ptr<void, std::function<void(void*)>> r(
        ::operator new (d.TailleEnregistrement, std::align_val_t{d.AlignementEnregistrement}),
        [&d](void* p) {
          d.DetruireEnregistrement(p);
          ::operator delete (p, std::align_val_t{d.AlignementEnregistrement});
        });
    d.ConstruireEnregistrement(r.get());
    for (uint32_t k = 1; k <= 20; ++k) {
      const uint32_t LNumero = CreerArticleTrajetSiteZone(b.Xi(), A, n, k);
      // Reads the article back in full before filling it, so the references and keys chosen by
      // CreerArticleTrajetSiteZone are kept when Modifier writes the whole record. The same buffer
      // serves all twenty articles.
      ASSERT_TRUE(t->LireArticle(LNumero, r.get()));
      Remplir(d, r.get(), k);
      t->Modifier(LNumero, r.get());
    }
  }
  // Completing articles can create others that need completing in turn, so passes repeat until one
  // reports nothing done, with four at most. This must come before the sections are taken, or the
  // bytes saved would not match the tables.
  for (int k = 0; k < 4 && A.CompleterArticlesExistants() > 0; ++k) {
  }
  std::vector<std::vector<uint8_t>> LSections;
  std::vector<int32_t> LNombres;
  for (const char16_t* n : KTables) {
    LNombres.push_back(A.Table(n)->NbArticles());
    // A lower bound, because filling other tables or completing references can add articles beyond
    // the twenty. The exact count is kept in LNombres for the comparison after reading.
    EXPECT_GE(LNombres.back(), 20) << VersUtf8(n);
    LSections.push_back(b.EcrireSection(n));
  }
  // The test lowers i before the body uses it, so the indexes run from 7 down to 0 and the loop
  // ends without the unsigned counter wrapping inside the body.
  for (size_t i = std::size(KTables); i-- > 0;) A.Table(KTables[i])->Vider();
  for (size_t i = 0; i < std::size(KTables); ++i) {
    SCOPED_TRACE(VersUtf8(KTables[i]));
    EXPECT_EQ(b.LireSection(KTables[i], LSections[i].data(), LSections[i].size()), UString());
    EXPECT_EQ(A.Table(KTables[i])->NbArticles(), LNombres[i]);
    // Writing again and comparing bytes covers every stored field, where the count alone would
    // miss a value lost or changed in reading.
    EXPECT_EQ(b.EcrireSection(KTables[i]), LSections[i]);
  }
}

// --- The violation's identity.

// The resource by its kind (a group's number copied, only 0 valid); the
// subject constraint only for a class or class part's subject diagnostics.
TEST_F(FormesTrajetZone, IdentiteDeViolation) {
  b.Nouvelle();
  const uint32_t LClasse = A.Creer(u"CLASSE");
  const uint32_t LPartie = A.Creer(u"PARTIEDECLASSE");
  const uint32_t LProf = A.Creer(u"PROFESSEUR");
  const uint32_t LContrainte = A.Creer(u"CONTRAINTEMATIERECLASSE");
  // This identifier goes into every case, even those that expect no constraint. A 0 read back
  // therefore shows that the form discarded a valid reference because of the kind or the
  // diagnostic, not that none was given.
  const uint32_t LIdentContrainte = Ident(u"CONTRAINTEMATIERECLASSE", LContrainte);
  struct TCas {
    const char* Nom;
    uint8_t Genre;
    uint32_t IdentRessource;
    uint8_t Diagnostic;
    uint32_t Ressource;   // memory number expected
    uint32_t Contrainte;  // memory number expected
    const char* Erreur;   // part of the errors; "" for none
  } const LCas[] = {
      {"groupe 0", 1, 0, DiagOrdreHebdo, 0, 0, ""},
      {"groupe 7", 1, 7, DiagOrdreHebdo, 7, 0, "Ressource invalide dans identité violation"},
      {"classe recréation", 2, Ident(u"CLASSE", LClasse), DiagRecreation, LClasse, 0, ""},
      {"classe ordre hebdo", 2, Ident(u"CLASSE", LClasse), DiagOrdreHebdo, LClasse, LContrainte,
       ""},
      {"partie succession", 3, Ident(u"PARTIEDECLASSE", LPartie), DiagSuccessionMatiere, LPartie,
       LContrainte, ""},
      {"partie enchaînement", 3, Ident(u"PARTIEDECLASSE", LPartie),
       DiagEnchainementImposeDemiJournee, LPartie, LContrainte, ""},
      {"professeur ordre hebdo", 0, Ident(u"PROFESSEUR", LProf), DiagOrdreHebdo, LProf, 0, ""},
      {"professeur 0", 0, 0, DiagOccupe, 0, 0, "TXiProfesseur - IDENT = 0"},
      {"salle inconnue", 4, 999, DiagOccupe, 0, 0, "TXiSalle - IDENT = 999"},
      {"genre 9", 9, 5, DiagOrdreHebdo, 0, 0, "Ressource invalide dans identité violation"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    TypeNetViolation s;
    s.Ident = 1;
    s.FDebutDP = 3;
    // The last of the 52 weeks is used, so a copy that stops one week short is caught.
    s.FNbComplicesHebdo[51] = 8;
    s.FNetIdentite = {c.Genre, c.IdentRessource, 1, 2, pvMatin, c.Diagnostic, LIdentContrainte};
    TypeViolation m;
    const std::string e = Lire(u"VIOLATION", s, m);
    if (*c.Erreur)
      EXPECT_NE(e.find(c.Erreur), std::string::npos) << e;
    else
      EXPECT_EQ(e, "");
    // These are checked in the failing cases too: an invalid resource is reported but does not
    // stop the kind, days, diagnostic and weekly counts from being converted.
    EXPECT_EQ(static_cast<int>(m.FIdentite.FGenreRessource), c.Genre);
    EXPECT_EQ(m.FIdentite.FNumeroRessource, c.Ressource);
    EXPECT_EQ(m.FIdentite.FNumeroContrainteMatiere, c.Contrainte);
    EXPECT_EQ(m.FIdentite.FPremierJour, 1);
    EXPECT_EQ(m.FIdentite.FDernierJour, 2);
    EXPECT_EQ(m.FIdentite.FDiagnostic, c.Diagnostic);
    EXPECT_EQ(m.FDebutDP, 3u);
    EXPECT_EQ(m.FNbComplicesHebdo[51], 8);

    // Written back: the same identity, zeros after a kind above 4, no
    // subject constraint where the diagnostic names none.
    TypeNetViolation w;
    const std::string we = Ecrire(u"VIOLATION", m, w);
    EXPECT_EQ(w.FNetIdentite.FGenreRessource, c.Genre);
    if (c.Genre > 4) {
      EXPECT_EQ(we, "");
      EXPECT_EQ(w.FNetIdentite.FIdentRessource, 0u);
      EXPECT_EQ(w.FNetIdentite.FDiagnostic, 0);
      EXPECT_EQ(w.FNetIdentite.FPremierJour, 0);
      continue;
    }
    // A resource that was not found has become number 0 in memory, so its identifier cannot be
    // written back: 999 is lost for the unknown room. A group is compared in both cases because
    // its number is copied without a lookup, and 7 returns as 7.
    if (c.Ressource != 0 || c.Genre == 1) {
      EXPECT_EQ(w.FNetIdentite.FIdentRessource, c.IdentRessource);
    }
    EXPECT_EQ(w.FNetIdentite.FIdentContrainteMatiere, c.Contrainte ? LIdentContrainte : 0u);
    EXPECT_EQ(w.FNetIdentite.FDiagnostic, c.Diagnostic);
    // The group rule holds in both directions: 7 is reported when written as well as when read,
    // though the value is still copied, and 0 passes without error.
    if (c.Genre == 1) {
      EXPECT_EQ(we.find("Ressource invalide") != std::string::npos, c.Ressource != 0) << we;
    }
  }
}

// --- Older violations: dropped while reading, rebuilt later.

TEST_F(FormesTrajetZone, ViolationsAnciennesIgnorees) {
  b.Nouvelle();
  // Index 1 in the declaration selects the older form, which the class name below confirms. The
  // forms in force for the base are not those of an older file, so it has to be asked for
  // explicitly.
  TNetXi* f = b.InstancierForme(DeclarationViolation(), 1);
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(UString(f->Classe().Nom), u"TNetViolationAvant2400");
  const std::vector<uint8_t> LSection = SectionStockee(
      *f, 3, [](TEnregistrementStockeEssai& r, uint32_t) { r.Ordinal(u"FDebutDP", 2); });
  // The empty result matters as much as the empty table: dropping the three records must not make
  // reading the section fail.
  EXPECT_EQ(b.LireSection(u"VIOLATION", LSection.data(), LSection.size()), UString());
  EXPECT_EQ(b.Xi()->XiViolation()->NbArticles(), 0);
  // A deleted article's record is not needed: no skip either.
  TypeNetViolationAvant2400 s;
  TypeViolation m;
  IPtr<IErreur> e;
  // The last argument is 2 for a deleted article and 0 for an ordinary one. This call must come
  // first, because the same error pointer is reused and must still be empty when it is checked.
  f->ConvertirLecture(&s, &m, e, 2);
  EXPECT_FALSE(e);
  f->ConvertirLecture(&s, &m, e, 0);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Violations : articles ignorables car seront reconstruits");
}

// The older violation form writing (what older programs wrote); the check
// that follows the write reads its records as the program does: dropped.
class TEncodeurViolationAncienne
    : public TEncodeurAncien<TNetXiScoTypeAncien<TypeViolation, TypeNetViolationAvant2400>> {
 public:
  TS_CLASSE(TEncodeurViolationAncienne, TNetXiSco)
  using TEncodeurAncien::TEncodeurAncien;
  void ConvertirDepuisNet(const TypeNetViolationAvant2400&, TypeViolation&, IPtr<IErreur>& e,
                          int32_t) override {
    e = Nouveau<TErreurAbandonLectureArticle>(UString());
  }
};

// A whole 23.1.0.0 file holding violations reads with an empty violation
// table; the other tables read as written.
TEST_F(FormesTrajetZone, FichierAvant24SansViolations) {
  const UString LFichier = CheminU("ecole23.kiv");
  {
    // The writing base lives in a block of its own, so it is gone before the reading base is
    // built. LEncodeur is passed by address and is declared before w, so it outlives the base that
    // uses it.
    TFichiersScoEssai LFichiers(TypeVersion{23, 1, 0, 0}, PCV_NEBRIX);
    const TDeclarationTableStockee LEncodeur =
        DeclarationEncodeur(DeclarationViolation(), &ConstruireForme<TEncodeurViolationAncienne>);
    TBaseFormesScoEssai w({&LEncodeur, &DeclarationVille()});
    w.Nouvelle();
    TArticlesRequisEssai LRequis(w);
    for (uint32_t k = 1; k <= 3; ++k) CreerArticleTrajetSiteZone(w.Xi(), LRequis, u"VIOLATION", k);
    // Without this check the empty table expected at the end would prove nothing, since it could
    // also come from a file that never held a violation.
    ASSERT_EQ(w.Xi()->XiViolation()->NbArticles(), 3);
    TypeVille v;
    v.Libelle = u"Lyon";
    w.Xi()->XiVille()->CreerArticle(v);
    const IPtr<IErreur> e = w.Ecrire(LFichier);
    ASSERT_FALSE(e) << ArbreErreurs(e);
  }
  TBaseFormesScoEssai r({&DeclarationViolation(), &DeclarationVille()});
  // The error is only printed and not required to be absent. What the test fixes is the outcome:
  // no violation kept, and the town, stored in the same file, still read.
  const IPtr<IErreur> e = r.Lire(LFichier);
  EXPECT_EQ(r.Xi()->XiViolation()->NbArticles(), 0) << ArbreErreurs(e);
  EXPECT_EQ(r.Xi()->XiVille()->NbArticles(), 1) << ArbreErreurs(e);
}

// --- Visas: the author by kind.

TEST_F(FormesTrajetZone, VisaAuteurParGenre) {
  b.Nouvelle();
  const uint32_t LCahier = A.Creer(u"CAHIERDETEXTE");
  const uint32_t LInspecteur = A.Creer(u"INSPECTEURPEDAGOGIQUE");
  const uint32_t LPersonnel = A.Creer(u"PERSONNEL");
  struct TCas {
    uint8_t Genre;
    uint32_t Ident;
    uint32_t Numero;
    const char* Erreur;
  } const LCas[] = {
      {GIA_Administratif, 0, 0, ""},
      {GIA_Inspecteur, Ident(u"INSPECTEURPEDAGOGIQUE", LInspecteur), LInspecteur, ""},
      {GIA_Personnel, Ident(u"PERSONNEL", LPersonnel), LPersonnel, ""},
      {GIA_Personnel, 0, 0, "IDENT = 0"},
      {GIA_Professeur, 1, 0, "Individu inexistant"},
      {GIA_PersonnelHistorique, 1, 0, "Individu inexistant"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(int(c.Genre));
    TypeNetVisaCahierDeTexte s{1,    Ident(u"CAHIERDETEXTE", LCahier), c.Genre, c.Ident, 45000.5,
                               u"Vu"};
    TypeVisaCahierDeTexte m;
    const std::string e = Lire(u"VISACAHIERDETEXTE", s, m);
    if (*c.Erreur)
      EXPECT_NE(e.find(c.Erreur), std::string::npos) << e;
    else
      EXPECT_EQ(e, "");
    // An unresolved author leaves the number at 0 but does not lose the link to the textbook.
    EXPECT_EQ(m.NumeroCahierDeTexte, LCahier);
    EXPECT_EQ(m.NumeroIndividu, c.Numero);
    if (*c.Erreur) continue;
    TypeNetVisaCahierDeTexte w;
    EXPECT_EQ(Ecrire(u"VISACAHIERDETEXTE", m, w), "");
    EXPECT_EQ(w.IdentIndividu, c.Ident);
  }
}

// A homework's kind is a Cardinal in the file: a value outside the
// enumeration is reported, never cast.
TEST_F(FormesTrajetZone, GenreDeTravailAFaireHorsLimites) {
  // The last valid value is 2 and 3 is the first outside. 0xFFFFFFFF would turn into another
  // number if it were narrowed or taken as signed before the check. Refused values leave the kind
  // at 0.
  for (uint32_t LGenre : {0u, 2u, 3u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(LGenre);
    TypeNetTravailAFaire s{1, 45000, u"L", LGenre, u"T"};
    TypeTravailAFaire m;
    const std::string e = Lire(u"TRAVAILAFAIRE", s, m);
    EXPECT_EQ(e.empty(), LGenre <= 2) << e;
    EXPECT_EQ(static_cast<uint32_t>(m.GenreTAF), LGenre <= 2 ? LGenre : 0u);
  }
}

// --- Initial articles.

// The three types by label only: found or created, each protected, the
// last the standard type; a failed creation leaves its type missing.
TEST_F(FormesTrajetZone, TypesDeStageInitiaux) {
  TXiTypeDeStage* t = b.Xi()->XiTypeDeStage();
  TypeTypeDeStage u;
  u.Libelle = u"Ouvrier";
  const uint32_t LOuvrier = t->CreerArticle(u);
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationTypeDeStage().Createur(b.Xi());
  ASSERT_TRUE(g);
  // Looking up only: the existing type is protected, nothing created.
  g->CreerArticlesInitiaux(true);
  EXPECT_TRUE(Journal.Appels.empty());
  EXPECT_FALSE(t->PeutModifier(LOuvrier));
  // No standard type exists yet: it is "En entreprise", and looking up alone does not create it.
  EXPECT_EQ(t->GetNumeroTypeStandard(), 0u);

  Journal.Echec = u"Domaine professionnel";
  g->CreerArticlesInitiaux(false);
  // Both labels are noted, so the refusal of the first did not stop the run. "Ouvrier" is absent
  // because the existing type was found by its label.
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"Domaine professionnel", "En entreprise"}));
  const uint32_t LEntreprise = t->ChercherParLibelle(u"En entreprise");
  ASSERT_NE(LEntreprise, 0u);
  EXPECT_EQ(t->GetNumeroTypeStandard(), LEntreprise);
  EXPECT_FALSE(t->PeutSupprimer(LEntreprise));
  ASSERT_TRUE(t->Lire(LOuvrier, u));
  // Finding a type by label protects it without rewriting its origin, unlike the zones, where the
  // article found takes the predefined origin.
  EXPECT_EQ(u.OrigineCreation, OCTDS_Utilisateur);

  // Protections follow transaction levels: one set in a level rolled back
  // goes, one set in a committed level stays.
  TypeTypeDeStage w;
  w.Libelle = u"Stage de seconde";
  const uint32_t LSeconde = t->CreerArticle(w);
  t->DebutTransaction();
  EXPECT_TRUE(t->AjouterTypeProtege(LSeconde));
  EXPECT_TRUE(t->EstProtege(LSeconde));
  t->Rollback();
  EXPECT_FALSE(t->EstProtege(LSeconde));
  // This protection was set before the transaction began, so the rollback, which undoes only its
  // own level, must leave it.
  EXPECT_TRUE(t->EstProtege(LOuvrier));
  t->DebutTransaction();
  t->AjouterTypeProtege(LSeconde);
  t->Commit();
  EXPECT_FALSE(t->PeutModifier(LSeconde));

  // A user's type stays free; emptying forgets the protections.
  TypeTypeDeStage v;
  v.Libelle = u"Stage d'observation";
  const uint32_t LLibre = t->CreerArticle(v);
  EXPECT_TRUE(t->PeutModifier(LLibre));
  t->Vider();
  EXPECT_EQ(t->GetNumeroTypeStandard(), 0u);
  EXPECT_FALSE(t->EstProtege(LOuvrier));
}

// A base read twice keeps one type per label: a stored type whose label
// differs from "En entreprise" only in case is found, protected and made
// the standard type; the second run creates nothing.
TEST_F(FormesTrajetZone, TypesDeStageInitiauxUneFoisParLibelle) {
  TXiTypeDeStage* t = b.Xi()->XiTypeDeStage();
  TypeTypeDeStage u;
  u.Libelle = u"EN ENTREPRISE";
  const uint32_t LStocke = t->CreerArticle(u);
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationTypeDeStage().Createur(b.Xi());
  ASSERT_TRUE(g);
  for (int k = 0; k < 2; ++k) {
    g->CreerArticlesInitiaux(false);
    // Appels is not cleared between the runs, so the same two labels after the second one mean
    // that it asked for nothing more.
    EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"Domaine professionnel", "Ouvrier"})) << k;
    EXPECT_EQ(t->NbArticles(), 3) << k;
    EXPECT_EQ(t->GetNumeroTypeStandard(), LStocke) << k;
  }
  EXPECT_FALSE(t->PeutModifier(LStocke));
  EXPECT_FALSE(t->PeutModifier(t->ChercherParLibelle(u"Ouvrier")));
  ASSERT_TRUE(t->Lire(LStocke, u));
  EXPECT_EQ(u.Libelle, u"EN ENTREPRISE");
  // The standard type also has a visible effect: a new internship session takes it as its default
  // type, here the stored article and not a second one.
  TypeSessionDeStage s;
  b.Xi()->XiSessionDeStage()->ValeursParDefaut(s);
  EXPECT_EQ(s.NumeroTypeDeStage, LStocke);
}

// By origin; in mode 0 a changed label is set back and a missing type made
// in the table; another mode changes nothing.
TEST_F(FormesTrajetZone, TypesInterventionInitiaux) {
  TXiTypeInterventionInfirmerie* t = b.Xi()->XiTypeInterventionInfirmerie();
  TypeTypeInterventionInfirmerie r;
  t->ValeursParDefaut(r);
  r.Libelle = u"Longue";
  // The origin marks the article as the predefined one while its label is wrong, so the test shows
  // that the article is found by origin and not by label.
  r.OrigineCreation = OCTIII_Pre_Prolongee;
  const uint32_t LProlongee = t->CreerArticle(r);
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationTypeInterventionInfirmerie().Createur(b.Xi());
  ASSERT_TRUE(g);
  g->CreerArticlesInitiaux(true);
  EXPECT_EQ(t->NbArticles(), 1);
  ASSERT_TRUE(t->Lire(LProlongee, r));
  EXPECT_EQ(r.Libelle, u"Longue");

  g->CreerArticlesInitiaux(false);
  ASSERT_TRUE(t->Lire(LProlongee, r));
  EXPECT_EQ(r.Libelle, u"Prolongée");
  // One article put right and two made give three; a search by label would have left "Longue" in
  // place and added a fourth.
  EXPECT_EQ(t->NbArticles(), 3);
  std::vector<std::pair<int, std::string>> LArticles;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    ASSERT_TRUE(t->Lire(t->NumeroDeRang(i), r));
    LArticles.emplace_back(r.OrigineCreation, VersUtf8(r.Libelle));
  }
  // Sorted by origin, so the test does not depend on the rank the table gives its articles. Ranks
  // start at 1, hence the bounds of the loop above.
  std::sort(LArticles.begin(), LArticles.end());
  EXPECT_EQ(LArticles, (std::vector<std::pair<int, std::string>>{
                           {1, "Brève"}, {2, "Prolongée"}, {3, "Temporaire"}}));
}

// Six zones, six origins; a user's "PU Académie" is adopted with origin 3.
TEST_F(FormesTrajetZone, ZonesInitiales) {
  TXiZone* t = b.Xi()->XiZone();
  TypeZone z;
  t->ValeursParDefaut(z);
  z.Libelle = u"PU Académie";
  const uint32_t LAcademie = t->CreerArticle(z);
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationZone().Createur(b.Xi());
  ASSERT_TRUE(g);
  g->CreerArticlesInitiaux(false);
  // Five calls for six zones: "PU Académie" is not asked for because the user's article is taken
  // over. The list also fixes the order of the creations.
  EXPECT_EQ(Journal.Appels, (std::vector<std::string>{"PR Académie", "Étranger", "PU Secteur",
                                                      "PU Hors Secteur", "PU Hors Académie"}));
  ASSERT_TRUE(t->Lire(LAcademie, z));
  EXPECT_EQ(z.OrigineCreation, OCZ_Pre_PUAcademie);
  std::vector<std::pair<std::string, int>> LZones;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    ASSERT_TRUE(t->Lire(t->NumeroDeRang(i), z));
    LZones.emplace_back(VersUtf8(z.Libelle), z.OrigineCreation);
  }
  // The labels are compared as UTF-8 bytes, not alphabetically: "É" starts with byte 0xC3, above
  // "P" at 0x50, so "Étranger" comes last.
  std::sort(LZones.begin(), LZones.end());
  EXPECT_EQ(LZones, (std::vector<std::pair<std::string, int>>{{"PR Académie", 1},
                                                              {"PU Académie", 3},
                                                              {"PU Hors Académie", 4},
                                                              {"PU Hors Secteur", 5},
                                                              {"PU Secteur", 6},
                                                              {"Étranger", 2}}));
  // A second run duplicates nothing.
  Journal.Appels.clear();
  // The calls of the first run were cleared just above, so an empty list now shows that all six
  // zones were found, the adopted one included.
  g->CreerArticlesInitiaux(false);
  EXPECT_TRUE(Journal.Appels.empty());
  EXPECT_EQ(t->NbArticles(), 6);
}

}  // namespace formes_trajet_zone
}  // namespace tessaron
