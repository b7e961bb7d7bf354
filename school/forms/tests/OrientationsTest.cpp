// The orientations file: its typed reading, its refusals, and its import
// into a school base through the services (fakes of the tests).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "database/ArticlesInitiauxSansService.h"
#include "database/BaseXi.h"
#include "foundation/noyau/Anomalies.h"
#include "foundation/noyau/Exceptions.h"
#include "foundation/systeme/XMLUtils.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/Orientations.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/FormesScoGroupesEssai.h"
#include "school/interfaces/grading/ServiceSco_Nature.h"
#include "school/interfaces/life/ServiceSco_Option.h"
#include "school/interfaces/life/ServiceSco_Orientation.h"
#include "school/interfaces/life/ServiceSco_RelationOrientationNiveau.h"
#include "school/interfaces/life/ServiceSco_RelationSpecialiteOption.h"
#include "school/interfaces/life/ServiceSco_Specialite.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/model/grading/TablesScoExamens.h"
#include "school/model/life/TablesScoOrientation.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {
namespace essai_orientations {
using namespace essai;

// --- The typed reading.

constexpr std::string_view KPetitFichier = R"(<?xml version="1.0" encoding="UTF-8"?>
<ORIENTATIONS VERSION="3">
  <NIVEAU Libelle="3e">
    <ORIENTATION Libelle="2nde GT" Cycle="L" Nature="Passage">
      <SPECIALITE Libelle="Générale">
        <OPTION Libelle="Latin" Libelle2="LCA" Libelle3="3h"/>
        <OPTION Libelle="Grec"/>
      </SPECIALITE>
    </ORIENTATION>
    <!-- a comment between items -->
    <AUTRE Libelle="ignoré"/>
    <ORIENTATION Libelle="CAP" Cycle="c" Nature="Passage"/>
  </NIVEAU>
  <NIVEAU Libelle="2nde"/>
</ORIENTATIONS>)";

// Reads KPetitFichier level by level down to the options. Counts that guard a later Get_Item are
// checked with ASSERT, since an index past the end raises ERangeError and would hide the real
// difference.
TEST(FichierOrientations, LectureTypeeEnOrdreDuDocument) {
  IPtr<IXMLORIENTATIONS> d = LireORIENTATIONS(KPetitFichier);
  EXPECT_EQ(d->GetVERSION(), u"3");
  ASSERT_EQ(d->GetCount(), 2);
  IPtr<IXMLORIENTATIONS_NIVEAU> n = d->Get_Item(0);
  EXPECT_EQ(n->GetLibelle(), u"3e");
  // Only the ORIENTATION elements are items.
  ASSERT_EQ(n->GetCount(), 2);
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> o = n->Get_Item(0);
  EXPECT_EQ(o->GetLibelle(), u"2nde GT");
  EXPECT_EQ(o->GetCycle(), u"L");
  EXPECT_EQ(o->GetNature(), u"Passage");
  // CAP has index 1 although an XML comment and an AUTRE element stand before it in the file:
  // indexes count the items alone, not the nodes.
  EXPECT_EQ(n->Get_Item(1)->GetLibelle(), u"CAP");
  ASSERT_EQ(o->GetCount(), 1);
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> s = o->Get_Item(0);
  EXPECT_EQ(s->GetLibelle(), u"Générale");
  ASSERT_EQ(s->GetCount(), 2);
  EXPECT_EQ(s->Get_Item(0)->GetLibelle2(), u"LCA");
  EXPECT_EQ(s->Get_Item(0)->GetLibelle3(), u"3h");
  // An absent attribute reads empty.
  EXPECT_EQ(s->Get_Item(1)->GetLibelle2(), u"");
  // A level without any ORIENTATION is still an item of the document and simply counts zero.
  EXPECT_EQ(d->Get_Item(1)->GetCount(), 0);
  // The level holds two items, so 2 is the first index past the end; a negative index is refused
  // in the same way.
  EXPECT_THROW(n->Get_Item(2), ERangeError);
  EXPECT_THROW(n->Get_Item(-1), ERangeError);
}

// Builds a document through the typed objects, turns it into text and reads that text again, so
// that the order and the values checked are those really written.
TEST(FichierOrientations, AjoutsEtInsertionsRelusALeurPlace) {
  IPtr<IXMLORIENTATIONS> d = NouveauORIENTATIONS();
  d->SetVERSION(u"7");
  IPtr<IXMLORIENTATIONS_NIVEAU> n = d->Add();
  n->SetLibelle(u"3e");
  // The labels go from B to A B, then A B D, since 9 is past the end, then A B C D with the
  // insertion at 2. Reading them back must give ABCD.
  n->Add()->SetLibelle(u"B");
  n->Insert(0)->SetLibelle(u"A");
  n->Insert(9)->SetLibelle(u"D");  // beyond the end: appended
  n->Insert(2)->SetLibelle(u"C");
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> s = n->Get_Item(0)->Add();
  s->SetLibelle(u"S");
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> p = s->Add();
  p->SetLibelle(u"o1");
  p->SetLibelle3(u"o3");
  // The new level takes index 0 and moves the first one to index 1. The objects already obtained,
  // such as n, stay attached to their own element.
  d->Insert(0)->SetLibelle(u"4e");
  // The refused insertion must add nothing: the document read back below counts two levels, not
  // three.
  EXPECT_THROW(d->Insert(-1), ERangeError);

  IPtr<IXMLORIENTATIONS> r = LireORIENTATIONS(d->EnregistrerTexte());
  EXPECT_EQ(r->GetVERSION(), u"7");
  ASSERT_EQ(r->GetCount(), 2);
  EXPECT_EQ(r->Get_Item(0)->GetLibelle(), u"4e");
  IPtr<IXMLORIENTATIONS_NIVEAU> rn = r->Get_Item(1);
  ASSERT_EQ(rn->GetCount(), 4);
  // The labels are joined in index order, so one comparison checks both the places and the absence
  // of extra items.
  std::u16string LOrdre;
  for (int32_t i = 0; i < rn->GetCount(); ++i) LOrdre += rn->Get_Item(i)->GetLibelle();
  EXPECT_EQ(LOrdre, u"ABCD");
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> rp =
      rn->Get_Item(0)->Get_Item(0)->Get_Item(0);
  EXPECT_EQ(rp->GetLibelle(), u"o1");
  // Libelle2 was never set on this option, and it reads empty after the round trip, like an
  // attribute absent from a file.
  EXPECT_EQ(rp->GetLibelle2(), u"");
  EXPECT_EQ(rp->GetLibelle3(), u"o3");
}

// The items outlive the document object they came from.
TEST(FichierOrientations, UnElementSurvitASonDocument) {
  IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> o;
  {
    IPtr<IXMLORIENTATIONS> d = LireORIENTATIONS(KPetitFichier);
    // The level obtained on the way is a temporary and the document goes at the end of this block,
    // so afterwards only this one element is still held.
    o = d->Get_Item(0)->Get_Item(1);
  }
  // The lower case is that of the file: the reading gives the text as it stands, and the import
  // alone turns it into a cycle.
  EXPECT_EQ(o->GetCycle(), u"c");
}

// Content that is not one well-formed ORIENTATIONS document raises EXMLDocError; content that is
// too large raises EConvertError, even when it is well formed.
TEST(FichierOrientations, ContenusRefuses) {
  struct TCas {
    const char* Nom;
    std::string Contenu;
    bool Taille;  // EConvertError (size), else EXMLDocError
  } LCas[] = {
      {"mal formé", "<ORIENTATIONS><NIVEAU Libelle=\"3e\"></ORIENTATIONS>", false},
      {"tronqué", std::string(KPetitFichier.substr(0, 120)), false},
      {"vide", "", false},
      {"autre racine", "<COMPETENCES><NIVEAU/></COMPETENCES>", false},
      {"deux racines", "<ORIENTATIONS/><ORIENTATIONS/>", false},
      {"trop grand",
       "<ORIENTATIONS>" + std::string(KTailleMaximaleOrientations, ' ') + "</ORIENTATIONS>", true},
  };
  // The truncated case stops at 120 bytes, inside the Libelle value of the first ORIENTATION. The
  // oversized one holds as many spaces as the limit allows, so its two tags alone take it past the
  // limit.
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    if (c.Taille)
      EXPECT_THROW(LireORIENTATIONS(c.Contenu), EConvertError);
    else
      EXPECT_THROW(LireORIENTATIONS(c.Contenu), EXMLDocError);
  }
}

// Entities a document type declaration defines are never expanded: neither
// a file they name nor a chain of expansions reaches the values.
TEST(FichierOrientations, EntitesDeLaDeclarationDeTypeIgnorees) {
  const std::string LContenu = R"(<?xml version="1.0"?>
<!DOCTYPE ORIENTATIONS [
  <!ENTITY secret SYSTEM "file:///etc/passwd">
  <!ENTITY a "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa">
  <!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">
]>
<ORIENTATIONS><NIVEAU Libelle="&secret;"/><NIVEAU Libelle="&b;"/></ORIENTATIONS>)";
  // The declaration itself does not make the document refused: both levels are still read, and
  // only their labels are looked at below.
  IPtr<IXMLORIENTATIONS> d = LireORIENTATIONS(LContenu);
  ASSERT_EQ(d->GetCount(), 2);
  // The text sought is one that the named file usually contains, so finding it would show that the
  // external entity had been read.
  EXPECT_EQ(d->Get_Item(0)->GetLibelle().find(u"root"), UString::npos);
  // Expanding b even once would put many copies of a into the label, far more than 64 characters,
  // so the bound tells an expansion from a reference left alone.
  EXPECT_LT(d->Get_Item(1)->GetLibelle().size(), 64u);
}

// Gives each test a directory of its own under the system's temporary directory, made before the
// test body and removed with its contents afterwards.
class FichiersOrientations : public ::testing::Test {
 protected:
  FichiersOrientations() { std::filesystem::create_directories(FDossier); }
  ~FichiersOrientations() override {
    // The overload taking an error code does not throw when the removal fails, which matters in a
    // destructor.
    std::error_code e;
    std::filesystem::remove_all(FDossier, e);
  }
  // Writes the bytes unchanged, thanks to the binary mode, and returns the path in the form the
  // loading functions take. The stream is a temporary closed at the end of its statement, so the
  // file is complete before the path is used.
  UString Ecrire(const char* ANom, std::string_view AContenu) {
    const std::filesystem::path p = FDossier / ANom;
    std::ofstream(p, std::ios::binary) << AContenu;
    return DepuisUtf8(p.string());
  }
  // Members are initialised before the constructor's body runs, so the path is ready for
  // create_directories. The test's name in it keeps the tests of this file out of each other's
  // directories.
  std::filesystem::path FDossier =
      std::filesystem::temp_directory_path() /
      ("orientations_essai_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(FichiersOrientations, FichierAbsentTropGrandOuLisible) {
  EXPECT_THROW(ChargerORIENTATIONS(DepuisUtf8((FDossier / "absent.xml").string())), EStreamError);
  // A directory is no file.
  EXPECT_THROW(ChargerORIENTATIONS(DepuisUtf8(FDossier.string())), EStreamError);
  // Refused by its size, before anything is read (the file is sparse).
  const UString LGrand = Ecrire("grand.xml", "");
  // One byte over the limit is the smallest size that must be refused. The file holds no XML at
  // all, so a refusal after parsing would raise another exception than the one expected here.
  std::filesystem::resize_file(VersUtf8(LGrand), KTailleMaximaleOrientations + 1);
  EXPECT_THROW(ChargerORIENTATIONS(LGrand), EConvertError);
  EXPECT_EQ(ChargerORIENTATIONS(Ecrire("bon.xml", KPetitFichier))->GetCount(), 2);
}

// --- The import.

// Every service call, in order, as text; a call may be made to fail.
struct TJournalEssai {
  std::vector<std::string> Appels;
  // Compared with the whole text of a call, as in "Option B||". Left empty, it matches none of the
  // services' texts and nothing fails.
  std::string Echec;  // the call (its text) that raises
  // The text is kept before the comparison, so a refused call still appears last in Appels. The
  // services call Noter before touching their table, so a refused call creates no article.
  void Noter(const std::string& a) {
    Appels.push_back(a);
    if (a == Echec) throw EInvalidOperation(u"Création refusée");
  }
};

// Common part of the test services. They own neither the base nor the journal: both belong to the
// fixture and must outlive the services.
class TServiceEssai : public TObjetInterfacable {
 public:
  TS_CLASSE(TServiceEssai, TObjetInterfacable)
  TServiceEssai(TBaseXiSco* ABase, TJournalEssai* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}

 protected:
  TBaseXiSco* B;
  TJournalEssai* J;
};

// Only Creer is written here; the other methods of the interface are left to the TNonApplicable_
// base. The other services built on such a base follow the same pattern.
class TServiceNiveauEssai : public TServiceEssai, public TNonApplicable_IServiceNiveau {
 public:
  TS_CLASSE(TServiceNiveauEssai, TServiceEssai)
  TS_INTERFACES(IServiceNiveau)
  using TServiceEssai::TServiceEssai;
  // The record starts from the table's default values, then takes the given label. The new
  // article's number goes back through n, which stays untouched if Noter raises.
  void Creer(const UString& l, uint32_t& n) override {
    J->Noter("Niveau " + VersUtf8(l));
    TypeNiveau r;
    B->XiNiveau()->ValeursParDefaut(r);
    r.Libelle = l;
    n = B->XiNiveau()->CreerArticle(r);
  }
};

class TServiceNatureEssai : public TServiceEssai, public TNonApplicable_IServiceNature {
 public:
  TS_CLASSE(TServiceNatureEssai, TServiceEssai)
  TS_INTERFACES(IServiceNature)
  using TServiceEssai::TServiceEssai;
  void Creer(const UString& l, uint32_t& n) override {
    J->Noter("Nature " + VersUtf8(l));
    TypeNature r;
    B->XiNature()->ValeursParDefaut(r);
    r.Libelle = l;
    n = B->XiNature()->CreerArticle(r);
  }
};

class TServiceOrientationEssai : public TServiceEssai, public TNonApplicable_IServiceOrientation {
 public:
  TS_CLASSE(TServiceOrientationEssai, TServiceEssai)
  TS_INTERFACES(IServiceOrientation)
  using TServiceEssai::TServiceEssai;
  // The cycle is written as its number, so an orientation whose cycle is undetermined is noted as
  // "Orientation CAP 0".
  void Creer(const UString& l, const TypeCycle& c, uint32_t& n) override {
    J->Noter("Orientation " + VersUtf8(l) + " " + std::to_string(c));
    TypeOrientation r;
    B->XiOrientation()->ValeursParDefaut(r);
    r.Libelle = l;
    r.Cycle = c;
    n = B->XiOrientation()->CreerArticle(r);
  }
};

class TServiceSpecialiteEssai : public TServiceEssai, public TNonApplicable_IServiceSpecialite {
 public:
  TS_CLASSE(TServiceSpecialiteEssai, TServiceEssai)
  TS_INTERFACES(IServiceSpecialite)
  using TServiceEssai::TServiceEssai;
  // The text ends with the number of the parent orientation, as in "Specialite S 1", so equal
  // labels under two orientations give distinct texts.
  void Creer(const UString& l, uint32_t o, uint32_t& n) override {
    J->Noter("Specialite " + VersUtf8(l) + " " + std::to_string(o));
    TypeSpecialite r;
    B->XiSpecialite()->ValeursParDefaut(r);
    r.Libelle = l;
    r.NumeroOrientation = o;
    n = B->XiSpecialite()->CreerArticle(r);
  }
};

class TServiceOptionEssai : public TServiceEssai, public TNonApplicable_IServiceOption {
 public:
  TS_CLASSE(TServiceOptionEssai, TServiceEssai)
  TS_INTERFACES(IServiceOption)
  using TServiceEssai::TServiceEssai;
  // The bars keep the place of empty parts: a lone first part A is noted as "Option A||", which
  // cannot be confused with a second or third part.
  void Creer(const UString& o1, const UString& o2, const UString& o3, uint32_t& n) override {
    J->Noter("Option " + VersUtf8(o1) + "|" + VersUtf8(o2) + "|" + VersUtf8(o3));
    TypeOption r;
    B->XiOption()->ValeursParDefaut(r);
    r.Option1 = o1;
    r.Option2 = o2;
    r.Option3 = o3;
    n = B->XiOption()->CreerArticle(r);
  }
};

// Derives from the interface itself, not from a TNonApplicable_ base, so both Creer and Supprimer
// have to be written here.
class TServiceSpecialiteOptionEssai : public TServiceEssai,
                                      public virtual IServiceRelationSpecialiteOption {
 public:
  TS_CLASSE(TServiceSpecialiteOptionEssai, TServiceEssai)
  TS_INTERFACES(IServiceRelationSpecialiteOption)
  using TServiceEssai::TServiceEssai;
  // The option comes first and the speciality second. Both are plain numbers, so swapping them
  // would compile; the noted text carries no numbers, and the tests check the links in the table.
  void Creer(uint32_t o, uint32_t s, uint32_t& n) override {
    J->Noter("SpecialiteOption");
    TypeRelationSpecialiteOption r;
    B->XiRelationSpecialiteOption()->ValeursParDefaut(r);
    r.NumeroOption = o;
    r.NumeroSpecialite = s;
    n = B->XiRelationSpecialiteOption()->CreerArticle(r);
  }
  // The call is only noted: no link leaves the table.
  void Supprimer(uint32_t) override { J->Noter("SpecialiteOption.Supprimer"); }
};

class TServiceOrientationNiveauEssai : public TServiceEssai,
                                       public TNonApplicable_IServiceRelationOrientationNiveau {
 public:
  TS_CLASSE(TServiceOrientationNiveauEssai, TServiceEssai)
  TS_INTERFACES(IServiceRelationOrientationNiveau)
  using TServiceEssai::TServiceEssai;
  // Takes the orientation, the level, then the nature, three numbers of one type whose order the
  // compiler cannot check.
  void Creer(uint32_t o, uint32_t v, uint32_t a, uint32_t& n) override {
    J->Noter("OrientationNiveau");
    TypeRelationOrientationNiveau r;
    B->XiRelationOrientationNiveau()->ValeursParDefaut(r);
    r.NumeroOrientation = o;
    r.NumeroNiveau = v;
    r.NumeroNature = a;
    n = B->XiRelationOrientationNiveau()->CreerArticle(r);
  }
};

class TProxyOrientationsEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyOrientationsEssai, TProxyServiceInvocable)
  explicit TProxyOrientationsEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  // Left empty because nothing in these tests depends on a serialised call: the import reaches the
  // service object given to SetService, as the journal's entries show.
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Held by a function so that the anomaly handler, a lambda without captures, can reach it. It is
// shared by all the tests, hence the clearing in the fixture's constructor.
std::vector<UString>& TracesOrientations() {
  static std::vector<UString> v;
  return v;
}

TListeDeclarationsTables DeclarationsGroupeOrientations() {
  TListeDeclarationsTables l;
  AjouterDeclarationsMotifsPersonnels(l);
  return l;
}

// A school base whose proxy list holds the import's services; anomalies
// (where the import journals in the tests) are collected.
class ImportOrientations : public FichiersOrientations {
 protected:
  // Fills the proxy list, hands it to the base, instantiates the base, and only then starts
  // collecting anomalies.
  ImportOrientations() {
    InscrireServices(true);
    TBaseXiSco* x = b.Xi();
    TSetupBaseXi::SetListeProxies(x, &Proxies);
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    TracesOrientations().clear();
    // Installed after the instantiation, so an anomaly met during that step would go to the
    // previous handler and not be counted as one of the import's.
    FAncien =
        InstallerGestionnaireAnomalie([](const UString& t) { TracesOrientations().push_back(t); });
  }
  ~ImportOrientations() override {
    InstallerGestionnaireAnomalie(FAncien);
    // The path is shared state outside the fixture; it is emptied so that the next test does not
    // start with this one's file.
    FichierOrientationsEssai().clear();
    // The list is a member about to be destroyed, so the base must stop pointing to it first.
    TSetupBaseXi::SetListeProxies(b.Xi(), nullptr);
  }

  // Rebuilds the list from nothing, so it can be called again in the middle of a test. The base
  // keeps pointing to the same list object and needs no new SetListeProxies.
  void InscrireServices(bool ANature) {
    TBaseXiSco* x = b.Xi();
    Proxies.Vider();
    Inscrire<IServiceNiveau>(Nouveau<TServiceNiveauEssai>(x, &J));
    if (ANature) Inscrire<IServiceNature>(Nouveau<TServiceNatureEssai>(x, &J));
    Inscrire<IServiceOrientation>(Nouveau<TServiceOrientationEssai>(x, &J));
    Inscrire<IServiceSpecialite>(Nouveau<TServiceSpecialiteEssai>(x, &J));
    Inscrire<IServiceOption>(Nouveau<TServiceOptionEssai>(x, &J));
    Inscrire<IServiceRelationSpecialiteOption>(Nouveau<TServiceSpecialiteOptionEssai>(x, &J));
    Inscrire<IServiceRelationOrientationNiveau>(Nouveau<TServiceOrientationNiveauEssai>(x, &J));
  }
  template <class I, class S>
  void Inscrire(const IPtr<S>& AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyOrientationsEssai>(I::IID);
    p->SetService(IPtr<IInterface>(static_cast<I*>(AService.get())));
    Proxies.AjouterProxy(p);
  }
  // Imports from text, without any file. The name passed on serves as the file's name in the
  // anomalies, where a test looks for it.
  void Importer(std::string_view AContenu) {
    IPtr<IXMLORIENTATIONS> d = LireORIENTATIONS(AContenu);
    ImporterOrientations(b.Xi(), *d, u"Orientations.xml");
  }
  // Ranks run from 1 to NbArticles, and NumeroDeRang turns each into the number that Lire needs.
  // An article that cannot be read is left out, which shows as a smaller count.
  template <class T>
  static std::vector<T> Articles(TXiClientServeur<T>* t) {
    std::vector<T> v;
    T r;
    for (int32_t i = 1; i <= t->NbArticles(); ++i)
      if (t->Lire(t->NumeroDeRang(i), r)) v.push_back(r);
    return v;
  }

  // Declared before the journal and the proxies, so it is destroyed after them: the services hold
  // plain pointers to the base and to J.
  TBaseFormesScoEssai b{DeclarationsGroupeOrientations()};
  TJournalEssai J;
  TListeProxiesServicesInvocables Proxies;
  TGestionnaireAnomalie FAncien = nullptr;
};

TEST_F(ImportOrientations, UneOrientationSousDeuxNiveaux) {
  Importer(R"(<ORIENTATIONS>
    <NIVEAU Libelle="3e"><ORIENTATION Libelle="2nde GT" Cycle="L" Nature="Passage"/></NIVEAU>
    <NIVEAU Libelle="2nde"><ORIENTATION Libelle="2nde GT" Cycle="C" Nature="Redoublement"/></NIVEAU>
  </ORIENTATIONS>)");
  const auto LOrientations = Articles(b.Xi()->XiOrientation());
  // The second level names the same label with Cycle "C", and no second orientation is made; the
  // relations, one per level, carry what differs between the two.
  ASSERT_EQ(LOrientations.size(), 1u);
  // The orientation found again keeps its cycle.
  EXPECT_EQ(LOrientations[0].Cycle, CycleLong);
  const auto LRelations = Articles(b.Xi()->XiRelationOrientationNiveau());
  ASSERT_EQ(LRelations.size(), 2u);
  EXPECT_NE(LRelations[0].NumeroNiveau, LRelations[1].NumeroNiveau);
  EXPECT_EQ(LRelations[0].NumeroOrientation, LRelations[1].NumeroOrientation);
  // The nature given under each level.
  TypeNature n;
  ASSERT_TRUE(b.Xi()->XiNature()->Lire(LRelations[0].NumeroNature, n));
  EXPECT_EQ(n.Libelle, u"Passage");
  ASSERT_TRUE(b.Xi()->XiNature()->Lire(LRelations[1].NumeroNature, n));
  EXPECT_EQ(n.Libelle, u"Redoublement");
  TypeNiveau v;
  ASSERT_TRUE(b.Xi()->XiNiveau()->Lire(LRelations[1].NumeroNiveau, v));
  EXPECT_EQ(v.Libelle, u"2nde");
  EXPECT_TRUE(TracesOrientations().empty());
}

// A level and an orientation are linked once (the relations' unique
// index): the element met again is found, its nature created, not linked.
TEST_F(ImportOrientations, DeuxFoisSousUnNiveauDonneUneRelation) {
  Importer(R"(<ORIENTATIONS><NIVEAU Libelle="3e">
    <ORIENTATION Libelle="CAP" Nature="Passage"/><ORIENTATION Libelle="CAP" Nature="Redoublement"/>
  </NIVEAU></ORIENTATIONS>)");
  const auto LRelations = Articles(b.Xi()->XiRelationOrientationNiveau());
  ASSERT_EQ(LRelations.size(), 1u);
  TypeNature n;
  ASSERT_TRUE(b.Xi()->XiNature()->Lire(LRelations[0].NumeroNature, n));
  EXPECT_EQ(n.Libelle, u"Passage");
  EXPECT_EQ(Articles(b.Xi()->XiNature()).size(), 2u);
  EXPECT_TRUE(TracesOrientations().empty());
  // The level was created once, for the NIVEAU element, and not again for its second ORIENTATION.
  EXPECT_EQ(Articles(b.Xi()->XiNiveau()).size(), 1u);
}

TEST_F(ImportOrientations, UneOptionEgalePartageeEtLiee) {
  Importer(R"(<ORIENTATIONS><NIVEAU Libelle="3e">
    <ORIENTATION Libelle="2nde GT" Nature="Passage">
      <SPECIALITE Libelle="S1"><OPTION Libelle="Latin" Libelle2="LCA"/>
                               <OPTION Libelle="Latin" Libelle2="LCA"/></SPECIALITE>
      <SPECIALITE Libelle="S2"><OPTION Libelle="Latin" Libelle2="LCA"/>
                               <OPTION Libelle="Latin" Libelle2="LCA" Libelle3="x"/></SPECIALITE>
      <SPECIALITE Libelle="S1"/>
    </ORIENTATION>
    <ORIENTATION Libelle="Bac pro" Nature="Passage"><SPECIALITE Libelle="S1"/></ORIENTATION>
  </NIVEAU></ORIENTATIONS>)");
  const auto LOptions = Articles(b.Xi()->XiOption());
  // An option is recognised by its three parts together. Latin with LCA appears three times and
  // gives one article; adding x as third part makes another.
  ASSERT_EQ(LOptions.size(), 2u);
  EXPECT_EQ(LOptions[0].Option1, u"Latin");
  EXPECT_EQ(LOptions[0].Option2, u"LCA");
  EXPECT_EQ(LOptions[0].Option3, u"");
  EXPECT_EQ(LOptions[1].Option3, u"x");
  // S1 once per orientation; one link per (speciality, option).
  EXPECT_EQ(Articles(b.Xi()->XiSpecialite()).size(), 3u);
  const auto LLiens = Articles(b.Xi()->XiRelationSpecialiteOption());
  // The three links are S1 with the plain option, S2 with that same option, and S2 with the one
  // holding x. The repeated option under S1 adds none.
  ASSERT_EQ(LLiens.size(), 3u);
  EXPECT_EQ(LLiens[0].NumeroOption, LLiens[1].NumeroOption);
  EXPECT_NE(LLiens[0].NumeroSpecialite, LLiens[1].NumeroSpecialite);
  // The parts are handed over in their order.
  EXPECT_NE(std::find(J.Appels.begin(), J.Appels.end(), "Option Latin|LCA|x"), J.Appels.end());
}

// Only the single letters C and L, in either case, give a cycle. A whole word, a leading space, an
// empty value and an absent attribute all give CycleIndetermine.
TEST_F(ImportOrientations, CyclesSelonLeTexte) {
  struct TCas {
    const char* Cycle;  // none: attribute absent
    TypeCycle Attendu;
  } LCas[] = {{"C", CycleCourt},
              {"c", CycleCourt},
              {"L", CycleLong},
              {"l", CycleLong},
              {"", CycleIndetermine},
              {nullptr, CycleIndetermine},
              {"Court", CycleIndetermine},
              {" C", CycleIndetermine}};
  std::string LContenu = "<ORIENTATIONS><NIVEAU Libelle=\"3e\">";
  for (size_t i = 0; i < std::size(LCas); ++i) {
    // Each case needs its own label: orientations are found again by label, so a shared one would
    // give a single article keeping the first cycle.
    LContenu += "<ORIENTATION Libelle=\"O" + std::to_string(i) + "\"";
    if (LCas[i].Cycle) LContenu += std::string(" Cycle=\"") + LCas[i].Cycle + "\"";
    LContenu += " Nature=\"N\"/>";
  }
  Importer(LContenu + "</NIVEAU></ORIENTATIONS>");
  const auto LOrientations = Articles(b.Xi()->XiOrientation());
  ASSERT_EQ(LOrientations.size(), std::size(LCas));
  for (size_t i = 0; i < std::size(LCas); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(LOrientations[i].Libelle, DepuisUtf8("O" + std::to_string(i)));
    EXPECT_EQ(LOrientations[i].Cycle, LCas[i].Attendu);
  }
}

// The level and the nature are created straight in their tables, without the services, so the
// journal holds only what the import itself asks for.
TEST_F(ImportOrientations, ArticlesExistantsRetrouvesParLeurLibelle) {
  TypeNiveau v;
  b.Xi()->XiNiveau()->ValeursParDefaut(v);
  v.Libelle = u"3e";
  const uint32_t LNiveau = b.Xi()->XiNiveau()->CreerArticle(v);
  TypeNature n;
  b.Xi()->XiNature()->ValeursParDefaut(n);
  n.Libelle = u"Passage";
  const uint32_t LNature = b.Xi()->XiNature()->CreerArticle(n);
  Importer(R"(<ORIENTATIONS><NIVEAU Libelle="3e"><ORIENTATION Libelle="CAP" Nature="Passage"/>
              </NIVEAU></ORIENTATIONS>)");
  // No Niveau or Nature call appears, since both labels were found. The 0 is the undetermined
  // cycle, the element having no Cycle attribute.
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"Orientation CAP 0", "OrientationNiveau"}));
  const auto LRelations = Articles(b.Xi()->XiRelationOrientationNiveau());
  ASSERT_EQ(LRelations.size(), 1u);
  EXPECT_EQ(LRelations[0].NumeroNiveau, LNiveau);
  EXPECT_EQ(LRelations[0].NumeroNature, LNature);
}

// The first refusal stops the import; what was made stays; the failure is
// journalled with the file and the element reached.
TEST_F(ImportOrientations, UnServiceQuiRefuseArreteLImportEtLeJournalise) {
  J.Echec = "Option B||";
  Importer(R"(<ORIENTATIONS><NIVEAU Libelle="3e">
    <ORIENTATION Libelle="O1" Nature="N"><SPECIALITE Libelle="S">
      <OPTION Libelle="A"/><OPTION Libelle="B"/><OPTION Libelle="C"/></SPECIALITE></ORIENTATION>
    <ORIENTATION Libelle="O2" Nature="N"/>
  </NIVEAU><NIVEAU Libelle="2nde"/></ORIENTATIONS>)");
  // No "Nature N" appears: the nature and the link to the level come after the orientation's
  // specialities and options, so a refusal among these leaves the orientation created but
  // unlinked. Option C, O2 and the level 2nde are never reached.
  EXPECT_EQ(J.Appels, (std::vector<std::string>{"Niveau 3e", "Orientation O1 0", "Specialite S 1",
                                                "Option A||", "SpecialiteOption", "Option B||"}));
  EXPECT_EQ(Articles(b.Xi()->XiOption()).size(), 1u);
  EXPECT_EQ(Articles(b.Xi()->XiOrientation()).size(), 1u);
  EXPECT_EQ(Articles(b.Xi()->XiNiveau()).size(), 1u);
  EXPECT_EQ(Articles(b.Xi()->XiRelationOrientationNiveau()).size(), 0u);
  ASSERT_EQ(TracesOrientations().size(), 1u);
  const std::string t = VersUtf8(TracesOrientations()[0]);
  EXPECT_NE(t.find("Orientations.xml"), std::string::npos) << t;
  // Positions in the path count from 1, so OPTION[2] is option B, the one refused.
  EXPECT_NE(t.find("NIVEAU[1]/ORIENTATION[1]/SPECIALITE[1]/OPTION[2]"), std::string::npos) << t;
  EXPECT_NE(t.find("Création refusée"), std::string::npos) << t;
}

TEST_F(ImportOrientations, UnServiceAbsentArreteLImport) {
  // Inscribes every service again except the one for natures.
  InscrireServices(false);
  Importer(R"(<ORIENTATIONS><NIVEAU Libelle="3e"><ORIENTATION Libelle="O" Nature="N"/></NIVEAU>
              <NIVEAU Libelle="2nde"/></ORIENTATIONS>)");
  // The missing service is noticed only when the nature is needed, after the orientation was
  // created. The import then stops, so the level 2nde is not made.
  EXPECT_EQ(Articles(b.Xi()->XiOrientation()).size(), 1u);
  EXPECT_EQ(Articles(b.Xi()->XiNiveau()).size(), 1u);
  ASSERT_EQ(TracesOrientations().size(), 1u);
  EXPECT_NE(VersUtf8(TracesOrientations()[0]).find("IServiceNature"), std::string::npos);
}

TEST_F(ImportOrientations, UnFichierAbsentOuMalFormeNImporteRien) {
  // The empty string stands for a file that does not exist; the other content leaves both of its
  // elements open, so the file exists but does not parse.
  for (const char* c : {"", "<ORIENTATIONS><NIVEAU Libelle=\"3e\">"}) {
    SCOPED_TRACE(c);
    // The base, the journal and the list of anomalies serve both rounds, so the list is emptied
    // before each.
    TracesOrientations().clear();
    FichierOrientationsEssai() =
        *c ? Ecrire("Orientations.xml", c) : DepuisUtf8((FDossier / "absent.xml").string());
    ImporterOrientations(b.Xi());
    EXPECT_TRUE(J.Appels.empty());
    // The failure comes out as one anomaly naming the path, not as an exception, and no service
    // has been called.
    ASSERT_EQ(TracesOrientations().size(), 1u);
    EXPECT_NE(TracesOrientations()[0].find(FichierOrientationsEssai()), UString::npos);
    // Within one base's creation (made, then read back) an absent file is
    // said once; a file that does not read is said each time.
    TracesOrientations().clear();
    {
      // The two imports count as one creation while this object lives. The absent file was already
      // reported above, outside it, and is still reported once inside.
      TLotArticlesInitiaux LCreation;
      ImporterOrientations(b.Xi());
      ImporterOrientations(b.Xi());
    }
    EXPECT_EQ(TracesOrientations().size(), *c ? 2u : 1u);
  }
}

// The creator of the orientation table runs the import on an empty table
// only; a base that holds an orientation never reads the file.
TEST_F(ImportOrientations, LeCreateurDeLaTableVideImporteLeFichier) {
  FichierOrientationsEssai() = Ecrire("Orientations.xml", KPetitFichier);
  b.Xi()->TraiterArticlesInitiaux(&TXiOrientation::ClasseStatique(), true);  // a look-up only
  EXPECT_TRUE(J.Appels.empty());
  b.Xi()->TraiterArticlesInitiaux(&TXiOrientation::ClasseStatique(), false);
  // Both orientations stand under 3e, so there are two relations as well; the level 2nde is empty
  // and the AUTRE element gives nothing.
  EXPECT_EQ(Articles(b.Xi()->XiOrientation()).size(), 2u);
  EXPECT_EQ(Articles(b.Xi()->XiRelationOrientationNiveau()).size(), 2u);
  EXPECT_EQ(Articles(b.Xi()->XiOption()).size(), 2u);
  EXPECT_TRUE(TracesOrientations().empty());
  // Emptied so that the check after the next call sees only that call, made on a table that now
  // holds orientations.
  J.Appels.clear();
  b.Xi()->TraiterArticlesInitiaux(&TXiOrientation::ClasseStatique(), false);
  EXPECT_TRUE(J.Appels.empty());
  // Not even read: a file that no longer reads reports nothing.
  FichierOrientationsEssai() = DepuisUtf8((FDossier / "absent.xml").string());
  b.Xi()->TraiterArticlesInitiaux(&TXiOrientation::ClasseStatique(), false);
  EXPECT_TRUE(TracesOrientations().empty());
}

}  // namespace essai_orientations
}  // namespace tessaron
