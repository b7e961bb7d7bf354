// Stored forms from the sub-families to the medical symptoms: the stored
// layouts byte for byte, whole tables written and read back, the older
// layouts, the references by kind and the initial statuses and symptoms.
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
#include "school/forms/forecast/FormesScoStructuresPrevisionnelles.h"
#include "school/forms/grading/FormesScoSousItems.h"
#include "school/forms/life/FormesScoSousFamilleSymptome.h"
#include "school/forms/people/FormesScoStatuts.h"
#include "school/forms/settings/FormesScoFamilles.h"
#include "school/forms/structure/FormesScoSousSurMatieres.h"
#include "school/forms/tests/ArticlesRequisEssai.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/interfaces/life/ServiceSco_StatsPageInternet.h"
#include "school/interfaces/life/ServiceSco_SymptomeMedical.h"
#include "school/interfaces/people/ServiceSco_Statut.h"
#include "school/model/forecast/TableSco_StructurePRV.h"
#include "school/model/life/TablesScoAbsences.h"
#include "school/model/life/TablesScoInfirmerie.h"
#include "school/model/life/TablesScoInternet.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TableSco_Statut.h"
#include "school/model/people/TablesScoAuthentifiants.h"

namespace tessaron {
namespace formes_sous_famille {
using namespace essai;

// The order matters: TablesEcritesEtRelues writes and reads the sections back in this order and
// empties the tables in reverse. The layout test compares its number of cases with the number of
// names here, so a table added to this list also needs a case there.
const char16_t* const KTables[] = {u"SOUSFAMILLE",
                                   u"SOUSITEM",
                                   u"SOUSMATIERE",
                                   u"SPECIALITE",
                                   u"STAGE",
                                   u"STATSPAGEINTERNET",
                                   u"STATSUTILISATEURINTERNET",
                                   u"STATUT",
                                   u"STATUTELEVE",
                                   u"STRUCTUREACCUEIL",
                                   u"STRUCTURECLASSEPREV",
                                   u"STRUCTUREPRV",
                                   u"SUIVIABSENCERETARD",
                                   u"SUIVISTAGE",
                                   u"SUJETDESTAGE",
                                   u"SURMATIERE",
                                   u"SYMPTOMEMEDICAL"};

// The services of the tests: each call noted and applied to the tables;
// Echec refuses the creations of that label.
class TServicesEssai : public TObjetInterfacable,
                       public TNonApplicable_IServiceStatut,
                       public TNonApplicable_IServiceSymptomeMedical,
                       public TNonApplicable_IServiceStatsPageInternet {
 public:
  TS_CLASSE(TServicesEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceStatut, IServiceSymptomeMedical, IServiceStatsPageInternet)
  explicit TServicesEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // The call is noted before the refusal is tested, so a refused creation still shows in Appels.
  // On a refusal the exception leaves n unassigned and no article is made.
  void Creer(const UString& l, const TypeStatutProfesseur& s,
             const TypeOrigineCreationStatutProfesseur& o, uint32_t& n) override {
    Appels.push_back("Statut " + VersUtf8(l));
    if (l == Echec) throw EInvalidOperation(u"refusé");
    TypeStatut r;
    r.Libelle = l;
    r.Statut = s;
    r.OrigineCreation = o;
    n = B->XiStatut()->CreerArticle(r);
  }
  // Only the label is filled in. The origins that SymptomesInitiaux checks later are therefore set
  // by the caller, once this creation has returned its number.
  void Creer(const UString& l, uint32_t& n) override {
    Appels.push_back("Symptome " + VersUtf8(l));
    if (l == Echec) throw EInvalidOperation(u"refusé");
    TypeSymptomeMedical r;
    r.Libelle = l;
    n = B->XiSymptomeMedical()->CreerArticle(r);
  }
  using TNonApplicable_IServiceStatsPageInternet::Creer;
  // Reads the stored record first, so that changing the count keeps its tab, space and date.
  // Appels receives the new total and not the article number: a merge of 3 and 4 is noted as
  // "Acces 7".
  void ModifierNombreDAcces(uint32_t n, uint32_t v) override {
    Appels.push_back("Acces " + std::to_string(v));
    TypeStatsPageInternet r;
    B->XiStatsPageInternet()->Lire(n, r);
    r.NombreDAcces = v;
    B->XiStatsPageInternet()->Modifier(n, r);
  }
  // Borrowed from the fixture, whose base is declared before the service and so outlives the
  // fixture's own reference to it.
  TBaseXiSco* B;
  // Calls in the order received. Tests compare the whole list, so they check the number of calls
  // as well as their content, and clear it between two runs.
  std::vector<std::string> Appels;
  UString Echec;
};

// Ties one service interface, named by its GUID, to the object given with SetService. Invoquer is
// left empty because the tests have that object do the work directly, with no serialised call.
class TProxyEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEssai, TProxyServiceInvocable)
  explicit TProxyEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Member order is part of the contract: A, Services and Proxies come after b, because A and
// Services are built from it. Destruction runs the other way, so the base goes last.
class FormesSousFamille : public DossierEssai {
 protected:
  FormesSousFamille() {
    // One object implements the three services, so a single IInterface pointer is shared by the
    // three proxies. The cast through IServiceStatut names the path by which IInterface is
    // reached.
    IPtr<IInterface> s(static_cast<IServiceStatut*>(Services.get()));
    for (const TGUID& g :
         {IServiceStatut::IID, IServiceSymptomeMedical::IID, IServiceStatsPageInternet::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEssai>(g);
      p->SetService(s);
      Proxies.AjouterProxy(p);
    }
    // The base receives the address of a member of the fixture and not a copy, which is why the
    // destructor has to withdraw it.
    TSetupBaseXi::SetListeProxies(b.Xi(), &Proxies);
  }
  // The body of a destructor runs before the members are destroyed, so the base drops the address
  // while Proxies still exists.
  ~FormesSousFamille() override { TSetupBaseXi::SetListeProxies(b.Xi(), nullptr); }

  // Reads one stored record through the form of ATable at AVersion.
  template <class TNet, class T>
  std::string Lire(const char16_t* ATable, const TypeVersion& AVersion, const TNet& s, T& m,
                   int32_t AMode = 0) {
    // Puts the forms of AVersion in force for the whole base, and they stay so after the call. A
    // later Ecrire uses them until the next Instancier.
    b.Instancier(AVersion, PCV_NEBRIX);
    TNetXi* f = b.Net->GetNetTableParNom(ATable);
    // An ASSERT macro returns without a value and cannot be used in a function that returns a
    // string. The failure is recorded here, then "absente" is returned, which also fails a
    // caller's comparison with the empty string.
    EXPECT_NE(f, nullptr);
    if (!f) return "absente";
    IPtr<IErreur> e;
    // The record is passed by address, so TNet must be the record type of the form in force at
    // AVersion. For STAGE at 21.3 that is TypeNetStageScoAvant22_0_0, and from 22.0 on
    // TypeNetStage.
    f->ConvertirLecture(&s, &m, e, AMode);
    return ArbreErreurs(e);
  }
  // Writes through the forms last put in force, without choosing a version itself. Call Lire or
  // Instancier first, with a version whose record type is TNet and at which the table has a form.
  template <class TNet, class T>
  std::string Ecrire(const char16_t* ATable, const T& m, TNet& s) {
    TNetXi* f = b.Net->GetNetTableParNom(ATable);
    IPtr<IErreur> e;
    f->ConvertirEcriture(&m, &s, e, 0, 0);
    return ArbreErreurs(e);
  }
  // Stored records refer to other articles by Ident, while records in memory use article numbers.
  // This gives the Ident to put in a stored record so that the conversion finds article n.
  uint32_t Ident(const char16_t* ATable, uint32_t n) { return A.Table(ATable)->GetIdent(n); }

  TBaseFormesScoEssai b;
  TArticlesRequisEssai A{b};
  IPtr<TServicesEssai> Services = Nouveau<TServicesEssai>(b.Xi());
  TListeProxiesServicesInvocables Proxies;
};

// --- Forms by version and product.

TEST_F(FormesSousFamille, FormesSelonVersionEtProduit) {
  struct TCas {
    const char16_t* Table;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const char16_t* Forme;  // none: not stored
  } LCas[] = {
      {u"SOUSFAMILLE", {19, 9, 0, 0}, PCV_NEBRIX, nullptr},
      {u"SOUSFAMILLE", {20, 0, 0, 0}, PCV_NEBRIX, u"TNetSousFamille"},
      {u"SOUSFAMILLE", {8, 0, 0, 0}, PCV_MALVERO, nullptr},
      {u"SOUSFAMILLE", {8, 0, 0, 0}, PCV_KIV, u"TNetSousFamille"},
      {u"SOUSITEM", {15, 0, 0, 0}, PCV_KIV, nullptr},
      {u"STAGE", {21, 5, 0, 0}, PCV_NEBRIX, u"TNetStageScoAvant22_0_0"},
      {u"STAGE", {22, 0, 0, 0}, PCV_NEBRIX, u"TNetStage"},
      {u"STAGE", {9, 0, 0, 0}, PCV_MALVERO, nullptr},
      {u"STATSPAGEINTERNET", {24, 0, 5, 12}, PCV_NEBRIX, u"TNetStatsPageInternetAvant24_0_5_13"},
      {u"STATSPAGEINTERNET", {24, 0, 5, 13}, PCV_NEBRIX, u"TNetStatsPageInternet"},
      {u"STRUCTUREACCUEIL", {21, 9, 0, 0}, PCV_QT, nullptr},
      {u"STRUCTUREACCUEIL", {22, 0, 0, 0}, PCV_QT, u"TNetStructureAccueil"},
      {u"SUIVISTAGE", {21, 0, 0, 0}, PCV_NEBRIX, u"TNetSuiviStageScoAvant22_0_0"},
      {u"SUIVISTAGE", {22, 5, 0, 0}, PCV_NEBRIX, u"TNetSuiviStageScoAvant23_0_0"},
      {u"SUIVISTAGE", {23, 0, 0, 0}, PCV_NEBRIX, u"TNetSuiviStage"},
      {u"STRUCTUREPRV", {19, 0, 0, 0}, PCV_MALVERO, nullptr},
      {u"STRUCTUREPRV", {19, 0, 0, 0}, PCV_KIV, u"TNetStructurePRV"},
  };
  for (const auto& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Table) + " " + VersUtf8(c.Version.EnChaine()));
    b.Instancier(c.Version, c.Produit);
    TNetXi* f = b.Net->GetNetTableParNom(c.Table);
    if (!c.Forme) {
      // A table not stored at this version has no form at all, so the lookup itself gives null and
      // there is no class name to compare.
      EXPECT_EQ(f, nullptr);
      continue;
    }
    ASSERT_NE(f, nullptr);
    // Compares the run-time class, since an older form and the current one are found under the
    // same table name.
    EXPECT_EQ(UString(f->Classe().Nom), c.Forme);
  }
}

// --- Stored layouts, byte for byte.

// The bytes of a stored record as the file holds them.
class TOctets {
 public:
  // The numeric methods copy the value as it lies in memory, so the expected bytes follow the byte
  // order of the machine. On a little-endian one C(7) gives 07 00 00 00.
  TOctets& C(uint32_t v) { return Brut(&v, 4); }
  TOctets& I(int32_t v) { return Brut(&v, 4); }
  TOctets& M(uint16_t v) { return Brut(&v, 2); }
  TOctets& O(uint8_t v) { return Brut(&v, 1); }
  TOctets& D(double v) { return Brut(&v, 8); }
  // A string is its length in bytes on four bytes, then its UTF-8 bytes with no terminator: "Vis"
  // gives 03 00 00 00 56 69 73. An empty string still takes the four bytes of its length.
  TOctets& S(const std::string& v) {
    C(static_cast<uint32_t>(v.size()));
    return Brut(v.data(), v.size());
  }
  std::vector<uint8_t> o;

 private:
  // Appends without padding or alignment and returns the object, so that the calls chain in the
  // order of the stored fields.
  TOctets& Brut(const void* p, size_t n) {
    const auto* q = static_cast<const uint8_t*>(p);
    o.insert(o.end(), q, q + n);
    return *this;
  }
};

// Writes one record alone, with no conversion from the model and no section around it. The
// formatter writes to LFlux, which must outlive it. TNet must be the record type of f.
template <class TNet>
std::vector<uint8_t> OctetsEnregistrement(TNetXi& f, const TNet& s) {
  TMemoryStream LFlux;
  auto x = Nouveau<TBinaryFormatter>(ENC_UTF8, false, &LFlux);
  f.EcrireArticle(x.get(), &s);
  return LFlux.Octets();
}

TEST_F(FormesSousFamille, EnregistrementsStockesOctetParOctet) {
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  // Dereferences the lookup with no test, so each table named below must have a form at the
  // current version. The lookup happens when a case is run, not when it is added to the list.
  auto Forme = [&](const char16_t* n) -> TNetXi& { return *b.Net->GetNetTableParNom(n); };
  struct TCas {
    const char16_t* Table;
    // Run later, in the loop at the end, when the block that declared the record is closed. The
    // lambdas therefore capture s by copy, while Forme, which lives until the end of the test, is
    // captured by reference.
    std::function<std::vector<uint8_t>()> Ecrire;
    TOctets Attendu;
  };
  std::vector<TCas> LCas;
  {
    // Fifteen bytes are expected: four for 7, seven for "Vis" with its length, and four for 3.
    // Distinct values make two swapped fields show up.
    TypeNetSousFamille s{7, u"Vis", 3};
    LCas.push_back({u"SOUSFAMILLE",
                    [&, s] { return OctetsEnregistrement(Forme(u"SOUSFAMILLE"), s); },
                    TOctets().C(7).S("Vis").C(3)});
  }
  {
    // Each flag takes a single byte, and -5 checks that the signed field goes out on four bytes
    // with its sign.
    TypeNetSousItem s{1, 2, u"L", u"C", 3, 4, true, -5, true, u"X", true};
    LCas.push_back({u"SOUSITEM", [&, s] { return OctetsEnregistrement(Forme(u"SOUSITEM"), s); },
                    TOctets().C(1).C(2).S("L").S("C").C(3).C(4).O(1).I(-5).O(1).S("X").O(1)});
  }
  {
    TypeNetSpecialite s{1, u"L", 2, 3, u"K"};
    LCas.push_back({u"SPECIALITE", [&, s] { return OctetsEnregistrement(Forme(u"SPECIALITE"), s); },
                    TOctets().C(1).S("L").C(2).C(3).S("K")});
  }
  {
    // Seven texts with different letters expose a swap among neighbours of the same type. The
    // interruption date is a plain eight-byte double, with its fraction of a day kept.
    TypeNetStage s{1, 2, 3, 4, 5, 6, u"a", u"b", u"c", u"d", u"e", u"f", u"g", true, 45000.5, 9};
    LCas.push_back({u"STAGE", [&, s] { return OctetsEnregistrement(Forme(u"STAGE"), s); },
                    TOctets()
                        .C(1)
                        .C(2)
                        .C(3)
                        .C(4)
                        .C(5)
                        .C(6)
                        .S("a")
                        .S("b")
                        .S("c")
                        .S("d")
                        .S("e")
                        .S("f")
                        .S("g")
                        .O(1)
                        .D(45000.5)
                        .C(9)});
  }
  {
    TypeNetStatsPageInternet s{1, 12, 3, 45000, 4, 5, 0.25};
    LCas.push_back({u"STATSPAGEINTERNET",
                    [&, s] { return OctetsEnregistrement(Forme(u"STATSPAGEINTERNET"), s); },
                    TOctets().C(1).O(12).O(3).D(45000).C(4).C(5).D(0.25)});
  }
  {
    // The twelve counters follow one another with no element count before them, 48 bytes after the
    // 13 of the fields in front. The negative last one shows that they are signed and that the
    // array is written to its end.
    TypeNetStatsUtilisateurInternet s{1, 13, 2, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12}};
    TOctets o;
    o.C(1).O(13).C(2).C(3);
    for (int k = 1; k <= 11; ++k) o.I(k);
    o.I(-12);
    LCas.push_back({u"STATSUTILISATEURINTERNET",
                    [&, s] { return OctetsEnregistrement(Forme(u"STATSUTILISATEURINTERNET"), s); },
                    o});
  }
  {
    // The é takes two bytes in UTF-8, so the stored length is 4 for three letters. The expected
    // literal is cut after \xA9 because f is a hexadecimal digit and would otherwise be read as
    // part of the escape.
    TypeNetStatut s{1, 2, u"Déf", 1};
    LCas.push_back({u"STATUT", [&, s] { return OctetsEnregistrement(Forme(u"STATUT"), s); },
                    TOctets()
                        .C(1)
                        .O(2)
                        .S("D\xC3\xA9"
                           "f")
                        .O(1)});
  }
  {
    TypeNetStatutEleve s{1, u"L", u"C", u"S"};
    LCas.push_back({u"STATUTELEVE",
                    [&, s] { return OctetsEnregistrement(Forme(u"STATUTELEVE"), s); },
                    TOctets().C(1).S("L").S("C").S("S")});
  }
  {
    TypeNetStructureAccueil s{1, u"N", 2};
    LCas.push_back({u"STRUCTUREACCUEIL",
                    [&, s] { return OctetsEnregistrement(Forme(u"STRUCTUREACCUEIL"), s); },
                    TOctets().C(1).S("N").C(2)});
  }
  {
    // The last value has its high bit set and must go out unchanged, as the bytes 9B FF FF FF on a
    // little-endian machine, whereas the third field is a signed -1.
    TypeNetStructureClassePrev s{1, 2, -1, 2, 0xFFFFFF9Bu};
    LCas.push_back({u"STRUCTURECLASSEPREV",
                    [&, s] { return OctetsEnregistrement(Forme(u"STRUCTURECLASSEPREV"), s); },
                    TOctets().C(1).C(2).I(-1).O(2).C(0xFFFFFF9Bu)});
  }
  {
    // A duration is stored as a double counted in days, so 1.5 stands for 36 hours and goes out as
    // the same eight bytes as the number 1.5.
    TypeNetStructurePRV s{1, 2, 3, 4, 5, 6, TypeDuree(1.5), 7, 8, 9, 1, 3};
    LCas.push_back({u"STRUCTUREPRV",
                    [&, s] { return OctetsEnregistrement(Forme(u"STRUCTUREPRV"), s); },
                    TOctets().C(1).C(2).C(3).C(4).C(5).C(6).D(1.5).C(7).C(8).C(9).O(1).O(3)});
  }
  {
    // The kind takes two bytes here, unlike the one-byte kinds of the other tables. The two nested
    // groups are written in place, field after field, with no marker around them, and the empty
    // texts keep their four-byte length.
    TypeNetSuiviAbsenceRetard s{
        1, 2, u"", 3, 4, 3, u"c", true, false, {5, 6, 40000, u"i"}, {7, 8, 0.5, u"j"}, u""};
    LCas.push_back({u"SUIVIABSENCERETARD",
                    [&, s] { return OctetsEnregistrement(Forme(u"SUIVIABSENCERETARD"), s); },
                    TOctets()
                        .C(1)
                        .C(2)
                        .S("")
                        .C(3)
                        .C(4)
                        .M(3)
                        .S("c")
                        .O(1)
                        .O(0)
                        .C(5)
                        .C(6)
                        .D(40000)
                        .S("i")
                        .C(7)
                        .C(8)
                        .D(0.5)
                        .S("j")
                        .S("")});
  }
  {
    // The value 0xFFFFFFFF in the letter field is written as it stands. SuiviStageCourrierLibre
    // relies on this to find it again in a file.
    TypeNetSuiviStage s{1, 2, 3, 40000.5, 4, u"c", 0xFFFFFFFFu, 5, 6, 3, 7, true};
    LCas.push_back(
        {u"SUIVISTAGE", [&, s] { return OctetsEnregistrement(Forme(u"SUIVISTAGE"), s); },
         TOctets().C(1).C(2).C(3).D(40000.5).C(4).S("c").C(0xFFFFFFFFu).C(5).C(6).O(3).C(7).O(1)});
  }
  {
    TypeNetSymptomeMedical s{1, 7, u"M"};
    LCas.push_back({u"SYMPTOMEMEDICAL",
                    [&, s] { return OctetsEnregistrement(Forme(u"SYMPTOMEMEDICAL"), s); },
                    TOctets().C(1).O(7).S("M")});
  }
  // These two tables share one record type and so one layout. The loop variable n is captured by
  // copy because the lambda runs after the loop has ended.
  for (const char16_t* n : {u"SUJETDESTAGE", u"SURMATIERE"}) {
    TypeNetSurMatiere s{4, u"Lib"};
    LCas.push_back(
        {n, [&, s, n] { return OctetsEnregistrement(Forme(n), s); }, TOctets().C(4).S("Lib")});
  }
  {
    TypeNetSousMatiere s{1, 2, u"L"};
    LCas.push_back({u"SOUSMATIERE",
                    [&, s] { return OctetsEnregistrement(Forme(u"SOUSMATIERE"), s); },
                    TOctets().C(1).C(2).S("L")});
  }
  // Compares the counts and not the names, so the cases may stand in another order than KTables,
  // but a table given twice would hide a missing one.
  EXPECT_EQ(LCas.size(), std::size(KTables));
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Table));
    EXPECT_EQ(c.Ecrire(), c.Attendu.o);
  }
}

// --- Whole tables written and read back.

// Each string field "<name> <k>", each integer field that is not a
// reference k, each date k + 0.25, each duration k hours; references and
// kinds stay.
void Remplir(const TDescriptionEnregistrement& d, void* r, uint32_t k) {
  // Walks the run-time description of the record, so one function fills the records of any table.
  // Integers of another size than four bytes, and the kinds not tested below, keep the value they
  // had.
  for (const TInfoChampType& c : d.TypeInfo->Champs) {
    void* p = static_cast<char*>(r) + c.OffsetCpp;
    // The keys and references must keep what A.Creer gave them: writing k there would point the
    // article at another one or at none. The test goes by name, so a reference field must begin
    // with Numero to be spared.
    if (c.Nom == u"Ident" || c.Nom.starts_with(u"Numero")) continue;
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
TEST_F(FormesSousFamille, TablesEcritesEtRelues) {
  b.Nouvelle();
  for (const char16_t* n : KTables) {
    TXiClientServeur_* t = A.Table(n);
    const TDescriptionEnregistrement& d = t->Description();
    // The record type is known only through its description, so the memory is raw, with the size
    // and alignment found there. The deleter destroys the record, then frees the memory with the
    // same alignment, as the aligned form of operator new requires.
    std::unique_ptr<void, std::function<void(void*)>> r(
        ::operator new (d.TailleEnregistrement, std::align_val_t{d.AlignementEnregistrement}),
        [&d](void* p) {
          d.DetruireEnregistrement(p);
          ::operator delete (p, std::align_val_t{d.AlignementEnregistrement});
        });
    // The memory must hold a constructed record before LireArticle assigns its fields, strings
    // included.
    d.ConstruireEnregistrement(r.get());
    // Made with what its table requires, then filled.
    for (uint32_t k = 1; k <= 20; ++k) {
      // The article is created with its required references, read whole, filled and put back, so
      // those references survive. For k = 3 a Libelle field becomes "Libelle 3", which tells the
      // twenty articles apart.
      const uint32_t LNumero = A.Creer(n);
      ASSERT_TRUE(t->LireArticle(LNumero, r.get()));
      Remplir(d, r.get(), k);
      t->Modifier(LNumero, r.get());
    }
  }
  // Shared articles made during a pass are completed by the next one.
  for (int k = 0; k < 4 && A.CompleterArticlesExistants() > 0; ++k) {
  }
  std::vector<std::vector<uint8_t>> LSections;
  std::vector<int32_t> LNombres;
  for (const char16_t* n : KTables) {
    LNombres.push_back(A.Table(n)->NbArticles());
    // At least 20 and not exactly 20: an article made as a requirement of another table's article
    // can land in one of these tables too.
    EXPECT_GE(LNombres.back(), 20) << VersUtf8(n);
    LSections.push_back(b.EcrireSection(n));
  }
  // Emptied once the sections are saved, from the last table to the first. Testing i before
  // lowering it lets the unsigned index reach 0 without wrapping: it takes the values 16 down to
  // 0.
  for (size_t i = std::size(KTables); i-- > 0;) A.Table(KTables[i])->Vider();
  for (size_t i = 0; i < std::size(KTables); ++i) {
    SCOPED_TRACE(VersUtf8(KTables[i]));
    // LireSection returns its error text, so an empty string means that the section was read.
    EXPECT_EQ(b.LireSection(KTables[i], LSections[i].data(), LSections[i].size()), UString());
    EXPECT_EQ(A.Table(KTables[i])->NbArticles(), LNombres[i]);
    // Writing again and comparing bytes catches a field lost, moved or bound to the wrong article,
    // which the count alone would miss.
    EXPECT_EQ(b.EcrireSection(KTables[i]), LSections[i]);
  }
}

// A teacher's status, which older builds wrote but could not read back.
TEST_F(FormesSousFamille, ProfesseurAvecStatutRelu) {
  b.Nouvelle();
  TypeStatut s;
  s.Libelle = u"Contractuel";
  const uint32_t LStatut = b.Xi()->XiStatut()->CreerArticle(s);
  A.Creer(b.Xi()->XiProfesseur(), [&](TypeProfesseur& p) { p.NumeroStatut = LStatut; });
  const std::vector<uint8_t> LStatuts = b.EcrireSection(u"STATUT");
  const std::vector<uint8_t> LProfesseurs = b.EcrireSection(u"PROFESSEUR");
  // The teacher goes before the status it refers to. Reading back runs the other way, statuses
  // first, so that the teacher's reference finds its article.
  b.Xi()->XiProfesseur()->Vider();
  b.Xi()->XiStatut()->Vider();
  EXPECT_EQ(b.LireSection(u"STATUT", LStatuts.data(), LStatuts.size()), UString());
  EXPECT_EQ(b.LireSection(u"PROFESSEUR", LProfesseurs.data(), LProfesseurs.size()), UString());
  TXiProfesseur* p = b.Xi()->XiProfesseur();
  ASSERT_EQ(p->NbArticles(), 1);
  TypeProfesseur r;
  ASSERT_TRUE(p->Lire(p->NumeroDeRang(1), r));
  // Follows the reference held by the teacher read back and not LStatut, since an article may get
  // another number on reading. It also overwrites s, so the label compared next comes from the
  // table.
  ASSERT_TRUE(b.Xi()->XiStatut()->Lire(r.NumeroStatut, s));
  EXPECT_EQ(s.Libelle, u"Contractuel");
}

// NumeroProfesseur and NumeroPersonnel are stored as numbers, not Idents:
// after a reload where the teachers' numbers differ from their Idents, the
// sub-item names the article of the old number, whichever teacher that is.
TEST_F(FormesSousFamille, SousItemGardeLeNumeroBrut) {
  // The test creates no teacher or staff member, so 42 and 7 can come only from a plain copy. The
  // empty error text shows that numbers without an article are not reported.
  TypeNetSousItem s;
  s.Ident = 1;
  s.NumeroProfesseur = 42;
  s.NumeroPersonnel = 7;
  TypeSousItem m;
  EXPECT_EQ(Lire(u"SOUSITEM", TNetBaseFormesSco::VersionProgrammeSco(), s, m), "");
  EXPECT_EQ(m.NumeroProfesseur, 42u);
  EXPECT_EQ(m.NumeroPersonnel, 7u);
  TypeNetSousItem w;
  EXPECT_EQ(Ecrire(u"SOUSITEM", m, w), "");
  EXPECT_EQ(w.NumeroProfesseur, 42u);
  EXPECT_EQ(w.NumeroPersonnel, 7u);
}

// --- Edge cases of the conversions.

TEST_F(FormesSousFamille, StageAncienGardeLaDateSeulementInterrompu) {
  for (uint32_t LEtat : {0u, 1u, 2u, 3u}) {
    SCOPED_TRACE(LEtat);
    TypeNetStageScoAvant22_0_0 s;
    s.Ident = 1;
    s.Etat = LEtat;
    s.DateInterruption = 45123.5;
    s.SujetDetaille = u"Soudure";
    TypeStage m;
    Lire(u"STAGE", TypeVersion{21, 3, 0, 0}, s, m);
    // Only state 2 keeps the stored date. With states 0, 1 and 3 the same 45123.5 is read as 0,
    // even though the file holds it.
    EXPECT_EQ(m.DateInterruption.Valeur, LEtat == 2 ? 45123.5 : 0.0);
    EXPECT_EQ(m.SujetDetaille, u"Soudure");
    EXPECT_TRUE(m.Objectifs.empty());
    EXPECT_EQ(m.NumeroSessionStageHistorique, 0u);
  }
}

TEST_F(FormesSousFamille, SuiviStageCourrierLibre) {
  const uint32_t LStage = A.Creer(u"STAGE");
  const uint32_t LObjet = A.Creer(u"OBJETDOSSIER");
  // Generic because the three record types used below share these field names, so each version
  // reads the same content.
  auto Suivi = [&](auto& s) {
    s.Ident = 1;
    s.IdentStage = Ident(u"STAGE", LStage);
    s.IdentObjetDossier = Ident(u"OBJETDOSSIER", LObjet);
    s.IdentLettreType = 0xFFFFFFFFu;
    s.Commentaire = u"Rappel";
  };
  {
    TypeNetSuiviStageScoAvant22_0_0 s;
    Suivi(s);
    TypeSuiviStage m;
    EXPECT_EQ(Lire(u"SUIVISTAGE", TypeVersion{21, 0, 0, 0}, s, m), "");
    EXPECT_EQ(m.NumeroLettreType, 0u);
    // Before 22.0 the value 0xFFFFFFFF becomes letter number 0 and this fixed sentence replaces
    // the stored comment "Rappel". From 22.0 on, both the value and the comment pass unchanged.
    EXPECT_EQ(m.Commentaire, u"Courrier libre envoyé au(x) maître(s) de stage");
  }
  for (const TypeVersion& v : {TypeVersion{22, 1, 0, 0}, TypeVersion{23, 1, 0, 0}}) {
    SCOPED_TRACE(VersUtf8(v.EnChaine()));
    TypeNetSuiviStage s;
    Suivi(s);
    s.PublicationWeb = true;
    TypeSuiviStage m;
    std::string LErreurs;
    // Version 22.1 still has the form from before 23.0, with its own record type, and gives a
    // false PublicationWeb. Version 23.1 reads the flag stored in s.
    if (v < TypeVersion{23}) {
      TypeNetSuiviStageScoAvant23_0_0 a;
      Suivi(a);
      LErreurs = Lire(u"SUIVISTAGE", v, a, m);
      EXPECT_FALSE(m.PublicationWeb);
    } else {
      LErreurs = Lire(u"SUIVISTAGE", v, s, m);
      EXPECT_TRUE(m.PublicationWeb);
    }
    EXPECT_EQ(LErreurs, "");
    EXPECT_EQ(m.NumeroLettreType, 0xFFFFFFFFu);
    EXPECT_EQ(m.Commentaire, u"Rappel");
    // Lire left the forms of version v in force. Without this line the 22.1 pass would hand w, a
    // record of the current layout, to the older form.
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    TypeNetSuiviStage w;
    EXPECT_EQ(Ecrire(u"SUIVISTAGE", m, w), "");
    EXPECT_EQ(w.IdentLettreType, 0xFFFFFFFFu);
  }
}

TEST_F(FormesSousFamille, SuiviStageAuteurParGenre) {
  b.Nouvelle();
  const uint32_t LProf = A.Creer(u"PROFESSEUR");
  const uint32_t LPers = A.Creer(u"PERSONNEL");
  // Numero is the article expected in memory. A kind can give 0 silently, as GIA_Administratif
  // does with Ident 0, or give 0 with an error, as GIA_Inspecteur does with Ident 1.
  struct TCas {
    uint8_t Genre;
    uint32_t Ident;
    uint32_t Numero;
    bool Inexistant;
  } const LCas[] = {
      {GIA_Administratif, 0, 0, false},
      {GIA_Inspecteur, 1, 0, true},
      {GIA_Personnel, Ident(u"PERSONNEL", LPers), LPers, false},
      {GIA_Professeur, Ident(u"PROFESSEUR", LProf), LProf, false},
      {GIA_ProfesseurHistorique, 1, 0, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(int(c.Genre));
    TypeNetSuiviStage s;
    s.Ident = 1;
    s.GenreIndividu = c.Genre;
    s.IdentIndividu = c.Ident;
    TypeSuiviStage m;
    const std::string LErreurs =
        Lire(u"SUIVISTAGE", TNetBaseFormesSco::VersionProgrammeSco(), s, m);
    // Searches for this one message instead of an empty text, because the record leaves its stage
    // and file object unset and other errors may be reported beside it.
    EXPECT_EQ(LErreurs.find("Individu inexistant") != std::string::npos, c.Inexistant) << LErreurs;
    EXPECT_EQ(m.NumeroIndividu, c.Numero);
  }
}

// Kinds 1 to 5 and 13 name their users' table; any other space none, silently.
TEST_F(FormesSousFamille, StatsUtilisateurParEspace) {
  b.Nouvelle();
  const std::pair<uint8_t, const char16_t*> LTables[] = {
      {Espace_Professeur, u"PROFESSEUR"},
      {Espace_Parent, u"RESPONSABLE"},
      {Espace_Eleve, u"ELEVE"},
      {Espace_Entreprise, u"MAITREDESTAGE"},
      {Espace_Academie, u"INSPECTEURPEDAGOGIQUE"},
      {Espace_Etablissement, u"PERSONNEL"}};
  for (uint8_t LEspace = 0; LEspace <= Espace_Etablissement; ++LEspace) {
    SCOPED_TRACE(int(LEspace));
    uint32_t LAttendu = 0;
    TypeNetStatsUtilisateurInternet s;
    s.Ident = 1;
    s.Espace = LEspace;
    // A non-zero Ident for the spaces with no user table, to show that it is dropped and not
    // merely absent. The loop below replaces it for the spaces that have one.
    s.IdentUtilisateur = 5;
    s.Connexion[0] = 3;
    s.Connexion[11] = 9;
    for (const auto& [e, t] : LTables)
      if (e == LEspace) {
        LAttendu = A.Creer(t);
        s.IdentUtilisateur = Ident(t, LAttendu);
      }
    TypeStatsUtilisateurInternet m;
    EXPECT_EQ(Lire(u"STATSUTILISATEURINTERNET", TNetBaseFormesSco::VersionProgrammeSco(), s, m),
              "");
    EXPECT_EQ(m.NumeroUtilisateur, LAttendu);
    // The first and last of the twelve counters, to check both ends of the array.
    EXPECT_EQ(m.Connexion[0], 3);
    EXPECT_EQ(m.Connexion[11], 9);
    TypeNetStatsUtilisateurInternet w;
    EXPECT_EQ(Ecrire(u"STATSUTILISATEURINTERNET", m, w), "");
    // For a space with no user table the 5 read above is not kept: 0 is written in its place. For
    // the others the Ident makes the round trip.
    EXPECT_EQ(w.IdentUtilisateur, LAttendu ? s.IdentUtilisateur : 0u);
  }
}

TEST_F(FormesSousFamille, SuiviAbsenceRetardParGenre) {
  b.Nouvelle();
  // Indexed by the stored kind, so the order is that of the values 0 to 3: kind 1 looks for its
  // element in RETARD.
  const char16_t* const LTables[] = {u"ABSENCEELEVE", u"RETARD", u"ABSENCEREPAS",
                                     u"ABSENCEINTERNAT"};
  // Goes one past the last table on purpose: kind 4 has no table, must report an error and leaves
  // the element at 0.
  for (uint16_t LGenre = 0; LGenre <= 4; ++LGenre) {
    SCOPED_TRACE(LGenre);
    uint32_t LAttendu = 0;
    TypeNetSuiviAbsenceRetard s;
    s.Ident = 1;
    s.GenreAbsenceRetard = LGenre;
    s.IdentRessource = 1;
    // Both names are given non-empty so that the last two checks mean something: after reading and
    // writing back they come out empty.
    s.NomModeleCourrier = u"modele.doc";
    s.NomFichier = u"fichier.pdf";
    if (LGenre < 4) {
      LAttendu = A.Creer(LTables[LGenre]);
      s.IdentRessource = Ident(LTables[LGenre], LAttendu);
    }
    TypeSuiviAbsenceRetard m;
    const std::string LErreurs =
        Lire(u"SUIVIABSENCERETARD", TNetBaseFormesSco::VersionProgrammeSco(), s, m);
    EXPECT_EQ(LErreurs.empty(), LGenre < 4) << LErreurs;
    EXPECT_EQ(m.NumeroElement, LAttendu);
    if (LGenre == 4) continue;
    // The kind comes back both ways, so that the file read again finds the
    // element in its own table.
    EXPECT_EQ(uint16_t(m.GenreAbsenceRetard), LGenre);
    TypeNetSuiviAbsenceRetard w;
    EXPECT_EQ(Ecrire(u"SUIVIABSENCERETARD", m, w), "");
    EXPECT_EQ(w.GenreAbsenceRetard, LGenre);
    EXPECT_EQ(w.IdentRessource, s.IdentRessource);
    EXPECT_EQ(w.NomModeleCourrier, u"");
    EXPECT_EQ(w.NomFichier, u"");
  }
}

TEST_F(FormesSousFamille, ReferencesObligatoiresAZero) {
  b.Nouvelle();
  const uint32_t LMatiere = A.Creer(u"MATIERE");
  const uint32_t LPonderation = A.Creer(u"PONDERATION");
  {
    // Only the subject and the weighting are given. The subject resolves, so the error naming
    // TXiMatiere comes from another reference to the same table, and NumeroSousMatiere stays 0.
    // The weighting must not appear among the errors.
    TypeNetStructurePRV s;
    s.Ident = 1;
    s.IdentMatiere = Ident(u"MATIERE", LMatiere);
    s.IdentPonderation = Ident(u"PONDERATION", LPonderation);
    TypeStructurePRV m;
    const std::string e = Lire(u"STRUCTUREPRV", TNetBaseFormesSco::VersionProgrammeSco(), s, m);
    EXPECT_NE(e.find("TXiMatiere - IDENT = 0"), std::string::npos) << e;
    EXPECT_EQ(e.find("TXiPonderation"), std::string::npos) << e;
    EXPECT_EQ(m.NumeroMatiere, LMatiere);
    EXPECT_EQ(m.NumeroSousMatiere, 0u);
  }
  {
    // The same zero reference is an error for a sub-family, whereas the sub-item below is read
    // with its references unset and reports nothing.
    TypeNetSousFamille s;
    s.Ident = 1;
    TypeSousFamille m;
    EXPECT_NE(
        Lire(u"SOUSFAMILLE", TNetBaseFormesSco::VersionProgrammeSco(), s, m).find("IDENT = 0"),
        std::string::npos);
  }
  {
    TypeNetSousItem s;
    s.Ident = 1;
    TypeSousItem m;
    EXPECT_EQ(Lire(u"SOUSITEM", TNetBaseFormesSco::VersionProgrammeSco(), s, m), "");
  }
}

// Each older layout reads a whole section of its own records.
TEST_F(FormesSousFamille, SectionsDesFormesAnciennes) {
  // Created before any section is read, so that the references written in the older records have
  // an article to find.
  const uint32_t LStage = Ident(u"STAGE", A.Creer(u"STAGE"));
  const uint32_t LObjet = Ident(u"OBJETDOSSIER", A.Creer(u"OBJETDOSSIER"));
  const uint32_t LEleve = Ident(u"ELEVE", A.Creer(u"ELEVE"));
  const uint32_t LEntreprise = Ident(u"ENTREPRISE", A.Creer(u"ENTREPRISE"));
  const uint32_t LSujet = Ident(u"SUJETDESTAGE", A.Creer(u"SUJETDESTAGE"));
  for (const TDeclarationTableStockee* d :
       {&DeclarationStage(), &DeclarationStatsPageInternet(), &DeclarationSuiviStage()}) {
    // Older layouts are numbered from 1, hence the inclusive upper bound.
    for (unsigned k = 1; k <= d->FormesAnciennes.size(); ++k) {
      SCOPED_TRACE(VersUtf8(d->Nom) + " " + std::to_string(k));
      TNetXi* f = b.InstancierForme(*d, k);
      ASSERT_NE(f, nullptr);
      const std::vector<uint8_t> LSection = SectionStockee(
          *f, 3,
          [&](TEnregistrementStockeEssai& r, uint32_t i) {
            r.Textes(u"r" + DepuisUtf8(std::to_string(i)));
            // A asks whether the layout has the field, which lets one filler serve the layouts of
            // three tables.
            if (r.A(u"IdentStage")) r.Ordinal(u"IdentStage", LStage);
            if (r.A(u"IdentObjetDossier")) r.Ordinal(u"IdentObjetDossier", LObjet);
            if (r.A(u"IdentEleve")) r.Ordinal(u"IdentEleve", LEleve);
            if (r.A(u"IdentEntreprise")) r.Ordinal(u"IdentEntreprise", LEntreprise);
            if (r.A(u"IdentSujetDeStage")) r.Ordinal(u"IdentSujetDeStage", LSujet);
            // Gives the three page statistics different tabs. With the same tab, space and day
            // they would be merged on reading, and the count of three added articles below would
            // fail.
            if (r.A(u"Onglet")) r.Ordinal(u"Onglet", i);
          },
          100 * k);
      TXiClientServeur_* t = f->GetTable();
      // The table is not emptied between layouts, and STAGE already holds an article made above,
      // so the count is compared with its value before the reading.
      const int32_t LAvant = t->NbArticles();
      EXPECT_EQ(b.LireSection(d->Nom, LSection.data(), LSection.size()), UString());
      EXPECT_EQ(t->NbArticles(), LAvant + 3);
      // The Idents are spread by layout so that one section does not meet those of another: 102
      // must be found after layout 1, and 202 after layout 2.
      EXPECT_NE(t->GetNumeroParIdent(100 * k + 2), 0u);
    }
  }
}

// --- Page statistics of older files: one record per visit, merged by day.

TEST_F(FormesSousFamille, StatsPageAnciennesFusionneesParJour) {
  b.Instancier(TypeVersion{24, 0, 5, 12}, PCV_NEBRIX);
  TNetXi* f = b.Net->GetNetTableParNom(u"STATSPAGEINTERNET");
  ASSERT_NE(f, nullptr);
  // The records of one day at two times of it.
  std::vector<uint8_t> LSection =
      SectionStockee(*f, 3, [](TEnregistrementStockeEssai& r, uint32_t k) {
        // Records 1 and 2 share tab 10 with 3 and 4 accesses, while record 3 has tab 11 with 5.
        // Merging must leave two articles, with 3 + 4 = 7 for tab 10.
        r.Ordinal(u"Onglet", k == 3 ? 11 : 10);
        r.Ordinal(u"Espace", Espace_Parent);
        r.Ordinal(u"NombreDAcces", k == 3 ? 5 : 2 + k);
      });
  EXPECT_EQ(b.LireSection(u"STATSPAGEINTERNET", LSection.data(), LSection.size()), UString());
  TXiStatsPageInternet* t = b.Xi()->XiStatsPageInternet();
  EXPECT_EQ(t->NbArticles(), 2);
  TypeStatsPageInternet r;
  ASSERT_TRUE(t->Lire(t->ChercherParJour(10, Espace_Parent, 0), r));
  EXPECT_EQ(r.NombreDAcces, 7u);
  // The sum goes through the service and not straight into the table, in a single call. The record
  // of tab 11 has nothing to merge with and causes none.
  EXPECT_EQ(Services->Appels, (std::vector<std::string>{"Acces 7"}));

  // At 24.0.5.13, and in a read without conversion, every record stays.
  for (bool LFlux : {false, true}) {
    SCOPED_TRACE(LFlux);
    t->Vider();
    // The first pass uses the version that no longer merges, the second the older version with the
    // stream reading state. Both read the bytes made above with the older form, so the current
    // layout has to accept them.
    b.Instancier(LFlux ? TypeVersion{24, 0, 5, 12} : TypeVersion{24, 0, 5, 13}, PCV_NEBRIX);
    // Set after Instancier, on the b.Net that is then in force for the reading.
    if (LFlux) b.Net->AjouterEtat(CEtatLectureFlux);
    EXPECT_EQ(b.LireSection(u"STATSPAGEINTERNET", LSection.data(), LSection.size()), UString());
    EXPECT_EQ(t->NbArticles(), 3);
  }
}

// --- Initial statuses and symptoms.

TEST_F(FormesSousFamille, StatutsInitiaux) {
  TXiStatut* t = b.Xi()->XiStatut();
  TypeStatut u;
  u.Libelle = u"Provisoire";
  const uint32_t LUtilisateur = t->CreerArticle(u);
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationStatut().Createur(b.Xi());
  ASSERT_TRUE(g);
  // Looking up only: the user's status takes the origin, nothing is created.
  g->CreerArticlesInitiaux(true);
  EXPECT_TRUE(Services->Appels.empty());
  ASSERT_TRUE(t->Lire(LUtilisateur, u));
  // The article is recognised by its label and only its origin changes, so the user's own article
  // becomes the standard one without a duplicate.
  EXPECT_EQ(u.OrigineCreation, OCST_Pre_Provisoire);
  EXPECT_EQ(t->NbArticles(), 1);

  g->CreerArticlesInitiaux(false);
  // Only the missing status is asked for: Provisoire already has an article with its origin.
  EXPECT_EQ(Services->Appels, (std::vector<std::string>{"Statut Définitif"}));
  const uint32_t LDefinitif = t->GetNumeroStd(OCST_Pre_Definitif);
  ASSERT_NE(LDefinitif, 0u);
  ASSERT_TRUE(t->Lire(LDefinitif, u));
  EXPECT_EQ(u.Statut, STP_Definitif);
  EXPECT_EQ(t->GetNumeroStd(OCST_Pre_Provisoire), LUtilisateur);

  // A second run duplicates nothing.
  Services->Appels.clear();
  g->CreerArticlesInitiaux(false);
  EXPECT_TRUE(Services->Appels.empty());
  // The user's Provisoire and the created Définitif.
  EXPECT_EQ(t->NbArticles(), 2);
}

TEST_F(FormesSousFamille, SymptomesInitiaux) {
  TXiSymptomeMedical* t = b.Xi()->XiSymptomeMedical();
  TypeSymptomeMedical u;
  u.Libelle = u"Fièvre";
  const uint32_t LUtilisateur = t->CreerArticle(u);
  IPtr<IGestionnaireArticlesInitiaux> g = DeclarationSymptomeMedical().Createur(b.Xi());
  ASSERT_TRUE(g);
  // Outside mode 0 the label is not looked up.
  g->CreerArticlesInitiaux(true);
  ASSERT_TRUE(t->Lire(LUtilisateur, u));
  // Unlike the statuses, which take their origin even in a run that only looks up, the symptom
  // keeps its user origin here.
  EXPECT_EQ(u.OrigineCreation, OCSM_Utilisateur);
  EXPECT_TRUE(Services->Appels.empty());

  // A failing creation leaves its symptom missing; the others are made.
  Services->Echec = u"Coupure";
  g->CreerArticlesInitiaux(false);
  ASSERT_TRUE(t->Lire(LUtilisateur, u));
  // The full run adopts the user's Fièvre by its label, as the statuses do, instead of creating a
  // second one.
  EXPECT_EQ(u.OrigineCreation, OCSM_Pre_Fievre);
  std::vector<int> LOrigines;
  for (int32_t i = 1; i <= t->NbArticles(); ++i) {
    ASSERT_TRUE(t->Lire(t->NumeroDeRang(i), u));
    LOrigines.push_back(u.OrigineCreation);
  }
  // The user's article comes first in the table whatever its origin, so the origins are sorted
  // before being compared.
  std::sort(LOrigines.begin(), LOrigines.end());
  // Origin 2 is missing, that of the refused Coupure. The refusal does not stop the run: the six
  // others are there, the adopted Fièvre among them.
  EXPECT_EQ(LOrigines, (std::vector<int>{1, 3, 4, 5, 6, 7}));

  // Both are reset: the label would be refused again otherwise, and the list would still hold the
  // calls of the first run, the refused one included.
  Services->Echec.clear();
  Services->Appels.clear();
  g->CreerArticlesInitiaux(false);
  EXPECT_EQ(Services->Appels, (std::vector<std::string>{"Symptome Coupure"}));
  // The six articles of the first run plus Coupure: a symptom that failed is made by the next run,
  // and the others are not made twice.
  EXPECT_EQ(t->NbArticles(), 7);
}

}  // namespace formes_sous_famille
}  // namespace tessaron
