// The stored forms of the meta-subjects, modalities, motives, post natures,
// levels, resource absences and modifications, alternations, cancellations,
// rights profiles, calendars and grid sequences: forms chosen by version,
// stored widths, the conversions' particular rules and the initial records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "essais/DossierEssai.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/forms/people/FormesScoAutorisationsProfesseurs.h"
#include "school/forms/structure/FormesScoNiveauxModalites.h"
#include "school/forms/tests/FormesScoEssai.h"
#include "school/forms/tests/FormesScoGroupesEssai.h"
#include "school/forms/timetable/FormesScoAbsencesRessources.h"
#include "school/interfaces/people/ServiceSco_AutorisationProfesseur.h"
#include "school/interfaces/structure/ServiceSco_Alternance.h"
#include "school/interfaces/structure/ServiceSco_MetaMatiere.h"
#include "school/interfaces/structure/ServiceSco_Modalite.h"
#include "school/interfaces/structure/ServiceSco_ModaliteAffectation.h"
#include "school/interfaces/structure/ServiceSco_ModaliteService.h"
#include "school/interfaces/structure/ServiceSco_NatureSupport.h"
#include "school/interfaces/structure/ServiceSco_Niveau.h"
#include "school/interfaces/timetable/ServiceSco_MotifAbsenceRessource.h"
#include "school/model/forecast/TableSco_AHE.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/people/ConvertisseurDroitProfDeKIV.h"
#include "school/model/people/DroitsKIV.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_Calendrier.h"
#include "school/model/structure/TableSco_Modalite.h"
#include "school/model/structure/TableSco_ModaliteAffectation.h"
#include "school/model/structure/TableSco_ModaliteService.h"
#include "school/model/structure/TableSco_NatureSupport.h"
#include "school/model/structure/TableSco_SequenceHoraire.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {
namespace formes_niveaux_alternances {
using namespace essai;

// Fake services for the initial-record creators: each creates straight into
// the memory table, notes its call and fails on the interfaces it is told to
// refuse; and a stored-form base whose school base holds them.

// What the services were asked; the interfaces whose calls fail.
struct TJournalServicesNA {
  // In call order, one entry per call made to a fake: a keyword, one space, then the label or
  // code, such as "Motif Stage". Tests compare the whole vector or count its entries, so the
  // keyword and the exact text are part of what they check.
  std::vector<std::string> Appels;
  // Holds bare keywords, compared with the part of an entry before its first space. "Profil"
  // therefore refuses "Profil Profil 1" but not "ProfilModifie Profil 1", whose first word is a
  // different one.
  std::set<std::string> Echecs;
  void Noter(const std::string& AAppel) {
    // Noted before the refusal is decided, so a call that fails is still counted; the tests of
    // failing services rely on this to tell that a creation was tried.
    Appels.push_back(AAppel);
    // With no space in the entry, find returns npos and substr gives back the whole text, so a
    // keyword alone would match too.
    if (Echecs.contains(AAppel.substr(0, AAppel.find(' ')))) throw Exception(u"refusé");
  }
};

// Common ground of the fakes: a way to the memory tables and the shared journal. Both pointers are
// borrowed, so the school base and the journal have to outlive the services.
class TServiceNAEssai : public TObjetInterfacable {
 public:
  TS_CLASSE(TServiceNAEssai, TObjetInterfacable)
  TServiceNAEssai(TBaseXiSco* ABase, TJournalServicesNA* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}

 protected:
  // A record of ATable's initial values with that label, created.
  template <class TTable>
  uint32_t CreerDans(TTable* ATable, const std::string& ANom, const UString& ALibelle) {
    // Noter comes first because it may throw: a refused creation must leave the table without a
    // new record, and the caller's number unassigned.
    J->Noter(ANom + " " + VersUtf8(ALibelle));
    typename TTable::TypeEnregistrement r;
    // The table's initial values go in before the label; in the other order they could overwrite
    // it. Fields that the service is not given keep these initial values.
    ATable->ValeursParDefaut(r);
    r.Libelle = ALibelle;
    return ATable->CreerArticle(r);
  }
  TBaseXiSco* B;
  TJournalServicesNA* J;
};

// Overrides the one creation method the tests go through; the rest of the interface comes from the
// TNonApplicable base, which is what lets the class be instantiated.
class TServiceAlternanceEssai : public TServiceNAEssai, public TNonApplicable_IServiceAlternance {
 public:
  TS_CLASSE(TServiceAlternanceEssai, TServiceNAEssai)
  TS_INTERFACES(IServiceAlternance)
  using TServiceNAEssai::TServiceNAEssai;
  void Creer(const TypeOrigineCreationAlternance& AOrigine, const UString& ACode,
             uint32_t ANumerateur, const TypeChoixFrequencePlace& AChoix,
             const TypeDomaine& ADomaine, uint32_t& ANumeroCree) override {
    // The journal gets the code, which is empty for the empty alternation: its entry is
    // "Alternance " with a trailing space, and the keyword is still found as "Alternance".
    J->Noter("Alternance " + VersUtf8(ACode));
    TypeAlternance a;
    B->XiAlternance()->ValeursParDefaut(a);
    a.OrigineCreation = AOrigine;
    a.Code = ACode;
    a.Numerateur = ANumerateur;
    a.ChoixFrequence = AChoix;
    a.DomaineAlternance = ADomaine;
    // Reached only when Noter did not throw, so ANumeroCree is left as the caller had it on a
    // refusal.
    ANumeroCree = B->XiAlternance()->CreerArticle(a);
  }
};

// Like the alternations' fake, it journals the code rather than the label, then creates a record
// from the initial values overlaid with the arguments.
class TServiceModaliteEssai : public TServiceNAEssai, public TNonApplicable_IServiceModalite {
 public:
  TS_CLASSE(TServiceModaliteEssai, TServiceNAEssai)
  TS_INTERFACES(IServiceModalite)
  using TServiceNAEssai::TServiceNAEssai;
  void Creer(uint32_t AModaliteGEP, const TypeOrigineCreationModalite& AOrigine,
             const UString& ACode, const UString& ALibelle, uint32_t& ANumeroCree) override {
    J->Noter("Modalite " + VersUtf8(ACode));
    TypeModalite m;
    B->XiModalite()->ValeursParDefaut(m);
    m.NumeroModaliteGEP = AModaliteGEP;
    m.OrigineCreation = AOrigine;
    m.Code = ACode;
    m.Libelle = ALibelle;
    ANumeroCree = B->XiModalite()->CreerArticle(m);
  }
};

// The services whose creation takes a label only.
template <class I, class TTable, TTable* (TBaseXiSco::*ATable)() const, class TBase>
class TServiceLibelleEssai : public TServiceNAEssai, public virtual TBase {
 public:
  // The accessor is a template argument, a pointer to a member function of the school base. That
  // lets the three label-only services share this class while each writes to its own table.
  TS_CLASSE(TServiceLibelleEssai, TServiceNAEssai)
  TS_INTERFACES(I)
  TServiceLibelleEssai(TBaseXiSco* ABase, TJournalServicesNA* AJournal, std::string ANom)
      : TServiceNAEssai(ABase, AJournal), FNom(std::move(ANom)) {}
  void Creer(const UString& ALibelle, uint32_t& ANumeroCree) override {
    // The accessor is called on B at each creation and returns the table to write to. FNom goes
    // into the journal as the keyword, so it is also the word that Echecs would have to hold to
    // make this service fail.
    ANumeroCree = CreerDans((B->*ATable)(), FNom, ALibelle);
  }

 private:
  std::string FNom;
};

// The levels' service, whose other methods are not called here.
class TServiceNiveauNAEssai : public TServiceNAEssai, public TNonApplicable_IServiceNiveau {
 public:
  TS_CLASSE(TServiceNiveauNAEssai, TServiceNAEssai)
  TS_INTERFACES(IServiceNiveau)
  using TServiceNAEssai::TServiceNAEssai;
  // The keyword "Niveau" is fixed here; the renaming test counts the entries that start with
  // "Niveau " to know how many levels were created.
  void Creer(const UString& ALibelle, uint32_t& ANumeroCree) override {
    ANumeroCree = CreerDans(B->XiNiveau(), "Niveau", ALibelle);
  }
};

// Takes a complete motive as its model instead of a label, so no initial values are applied here:
// what the model holds is what gets stored.
class TServiceMotifAbsenceRessourceEssai : public TServiceNAEssai,
                                           public TNonApplicable_IServiceMotifAbsenceRessource {
 public:
  TS_CLASSE(TServiceMotifAbsenceRessourceEssai, TServiceNAEssai)
  TS_INTERFACES(IServiceMotifAbsenceRessource)
  using TServiceNAEssai::TServiceNAEssai;
  void CreerSurModele(const TypeMotifAbsenceRessource& AMotif, uint32_t& ANumeroCree) override {
    J->Noter("Motif " + VersUtf8(AMotif.Libelle));
    // A local copy is handed to the table, so the caller's model stays as it was whatever
    // CreerArticle does with its argument.
    TypeMotifAbsenceRessource m = AMotif;
    ANumeroCree = B->XiMotifAbsenceRessource()->CreerArticle(m);
  }
};

// Receives the pillar as an already resolved number, 0 standing for none, and stores it as it
// comes.
class TServiceMetaMatiereEssai : public TServiceNAEssai, public TNonApplicable_IServiceMetaMatiere {
 public:
  TS_CLASSE(TServiceMetaMatiereEssai, TServiceNAEssai)
  TS_INTERFACES(IServiceMetaMatiere)
  using TServiceNAEssai::TServiceNAEssai;
  void Creer(const UString& ALibelle, const UString& ALibelleLong, uint32_t APilier,
             uint32_t& ANumeroCree) override {
    J->Noter("MetaMatiere " + VersUtf8(ALibelle));
    TypeMetaMatiere m;
    B->XiMetaMatiere()->ValeursParDefaut(m);
    m.Libelle = ALibelle;
    m.LibelleLong = ALibelleLong;
    m.NumeroPilierDeCompetence = APilier;
    ANumeroCree = B->XiMetaMatiere()->CreerArticle(m);
  }
};

// Fakes both ways in which a predefined profile can come about: a new one created from a model, or
// an existing one modified in place. The two carry different keywords so that the journal tells
// them apart.
class TServiceAutorisationProfesseurEssai : public TServiceNAEssai,
                                            public TNonApplicable_IServiceAutorisationProfesseur {
 public:
  TS_CLASSE(TServiceAutorisationProfesseurEssai, TServiceNAEssai)
  TS_INTERFACES(IServiceAutorisationProfesseur)
  using TServiceNAEssai::TServiceNAEssai;
  void CreerSurModele(TypeAutorisationProfesseur& AProfil, uint32_t& ANumeroCree) override {
    J->Noter("Profil " + VersUtf8(AProfil.Libelle));
    // AProfil is a non-const reference; creating from a copy keeps the table from altering the
    // caller's profile.
    TypeAutorisationProfesseur p = AProfil;
    ANumeroCree = B->XiAutorisationProfesseur()->CreerArticle(p);
  }
  // Unlike the creation, this passes the caller's own record straight to the table, and ANumero
  // has to be that of an existing profile.
  void ModifierSurModele(uint32_t ANumero, TypeAutorisationProfesseur& AProfil) override {
    J->Noter("ProfilModifie " + VersUtf8(AProfil.Libelle));
    B->XiAutorisationProfesseur()->Modifier(ANumero, AProfil);
  }
  // Does nothing and notes nothing, so a call to it would leave no trace in Appels.
  IPtr<IResultat> ModifierOptionsDeconnexionAutomatiqueTableau(
      std::span<const uint32_t>, bool, uint32_t, const TypeOptionOperationTableau&) override {
    return nullptr;
  }
};

// Carrier that files a fake under its interface's GUID. The services are used through the object
// given to SetService; the serialised route, Invoquer, is deliberately empty and reports no output
// parameter.
class TProxyNAEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyNAEssai, TProxyServiceInvocable)
  explicit TProxyNAEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// A stored-form base whose school base holds the fake services.
class TBaseFormesNAEssai : public TBaseFormesScoEssai {
 public:
  // The base class is built first, so Xi() is available here and can be given to the fakes. The
  // proxy list is filled completely before the school base is told of it at the end.
  explicit TBaseFormesNAEssai(TListeDeclarationsTables ADeclarations = DeclarationsTablesSco())
      : TBaseFormesScoEssai(std::move(ADeclarations)) {
    TBaseXiSco* b = Xi();
    Inscrire(IServiceAlternance::IID, Nouveau<TServiceAlternanceEssai>(b, &Journal));
    Inscrire(IServiceModalite::IID, Nouveau<TServiceModaliteEssai>(b, &Journal));
    Inscrire(IServiceModaliteAffectation::IID,
             Nouveau<TServiceLibelleEssai<IServiceModaliteAffectation, TXiModaliteAffectation,
                                          &TBaseXiSco::XiModaliteAffectation,
                                          TNonApplicable_IServiceModaliteAffectation>>(
                 b, &Journal, "ModaliteAffectation"));
    Inscrire(IServiceModaliteService::IID,
             Nouveau<TServiceLibelleEssai<IServiceModaliteService, TXiModaliteService,
                                          &TBaseXiSco::XiModaliteService,
                                          TNonApplicable_IServiceModaliteService>>(
                 b, &Journal, "ModaliteService"));
    Inscrire(IServiceNatureSupport::IID,
             Nouveau<TServiceLibelleEssai<IServiceNatureSupport, TXiNatureSupport,
                                          &TBaseXiSco::XiNatureSupport,
                                          TNonApplicable_IServiceNatureSupport>>(b, &Journal,
                                                                                 "NatureSupport"));
    Inscrire(IServiceNiveau::IID, Nouveau<TServiceNiveauNAEssai>(b, &Journal));
    Inscrire(IServiceMotifAbsenceRessource::IID,
             Nouveau<TServiceMotifAbsenceRessourceEssai>(b, &Journal));
    Inscrire(IServiceMetaMatiere::IID, Nouveau<TServiceMetaMatiereEssai>(b, &Journal));
    // Kept in a variable of its own type, then registered like the others; Inscrire shares
    // ownership through the proxy, so the variable may go out of scope.
    auto LProfils = Nouveau<TServiceAutorisationProfesseurEssai>(b, &Journal);
    Inscrire(IServiceAutorisationProfesseur::IID, LProfils);
    TSetupBaseXi::SetListeProxies(b, &Proxies);
  }
  // The list is a member of this class and dies before the base class part is destroyed. Detaching
  // it here keeps the school base from holding a pointer to a destroyed list during the rest of
  // the destruction.
  ~TBaseFormesNAEssai() { TSetupBaseXi::SetListeProxies(Xi(), nullptr); }

  // Declared before Proxies and therefore destroyed after it: the services kept by the proxies
  // hold the address of this journal, so keep the two members in this order.
  TJournalServicesNA Journal;
  TListeProxiesServicesInvocables Proxies;

 private:
  // Wraps a service in a proxy for AGuid and adds it to the list. The GUID and the service's
  // interface have to agree, since nothing here checks that the service implements it.
  template <class S>
  void Inscrire(const TGUID& AGuid, const IPtr<S>& AService) {
    IPtr<IProxyServiceInvocable> p = Nouveau<TProxyNAEssai>(AGuid);
    p->SetService(IPtr<IInterface>(AService));
    Proxies.AjouterProxy(p);
  }
};

std::string Texte(const TypeVersion& v) {
  std::string s;
  for (uint8_t n : v.Numeros) s += (s.empty() ? "" : ".") + std::to_string(n);
  return s;
}

bool MemesDroitsPP(const TypeAutorisationProfPrincipal& a, const TypeAutorisationProfPrincipal& b) {
  // Compares the raw bytes, padding included, so that a right added to the record is covered
  // without touching this function. It holds only while the record consists of plain values; a
  // string or pointer member would call for a comparison by field.
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// A room (and its site) in the base.
uint32_t CreerSalle(TBaseXiSco* x, const char16_t* ANom) {
  TypeSite LSite;
  x->XiSite()->ValeursParDefaut(LSite);
  LSite.Nom = ANom;
  TypeSalle LSalle;
  x->XiSalle()->ValeursParDefaut(LSalle);
  LSalle.Nom = ANom;
  // The site is created first because the room stores its number. The site takes the room's name
  // too, so one argument is enough for a test.
  LSalle.NumeroSite = x->XiSite()->CreerArticle(LSite);
  return x->XiSalle()->CreerArticle(LSalle);
}

// Searches the text of the whole error tree, so a message nested under a general one is found as
// well. The match is case-sensitive and accepts a part of a message.
bool Contient(const IPtr<IErreur>& e, const char* ATexte) {
  return ArbreErreurs(e).find(ATexte) != std::string::npos;
}

// --- Forms by version and product.

TEST(FormesNiveauxAlternances, FormeSelonVersionEtProduit) {
  // One table, version and product, with the class of the form expected for them. Forme points to
  // the static class descriptor, so comparing addresses is enough to identify it.
  struct TCas {
    const char16_t* Table;
    TypeVersion Version;
    TypeProduitCorvalis Produit;
    const TClasse* Forme;  // none: the table is not declared
  };
  const TCas LCas[] = {
      {u"AUTORISATIONPROFESSEUR",
       {20, 5, 0, 0},
       PCV_KIV,
       &TNetAutorisationProfesseurAvant21_0_0::ClasseStatique()},
      {u"AUTORISATIONPROFESSEUR",
       {21, 0, 0, 0},
       PCV_NEBRIX,
       &TNetAutorisationProfesseurSCOAvant22_0_0::ClasseStatique()},
      {u"AUTORISATIONPROFESSEUR",
       {22, 0, 1, 0},
       PCV_NEBRIX,
       &TNetAutorisationProfesseurSCOAvant22_0_1_1::ClasseStatique()},
      {u"AUTORISATIONPROFESSEUR",
       {22, 0, 1, 1},
       PCV_NEBRIX,
       &TNetAutorisationProfesseurSCOAvant23_0_0::ClasseStatique()},
      {u"AUTORISATIONPROFESSEUR",
       {23, 4, 0, 0},
       PCV_MALVERO,
       &TNetAutorisationProfesseurSCOAvant24_0_0::ClasseStatique()},
      {u"AUTORISATIONPROFESSEUR",
       {24, 0, 0, 0},
       PCV_NEBRIX,
       &TNetAutorisationProfesseur::ClasseStatique()},
      {u"AUTORISATIONPROFESSEUR", {19, 0, 0, 0}, PCV_NEBRIX, nullptr},
      {u"NIVEAU", {20, 0, 0, 0}, PCV_NEBRIX, &TNetNiveauNebrixAvant21_0_0::ClasseStatique()},
      {u"NIVEAU", {21, 3, 0, 0}, PCV_NEBRIX, &TNetNiveauNebrixAvant22_0_0::ClasseStatique()},
      {u"NIVEAU", {24, 0, 4, 9}, PCV_MALVERO, &TNetNiveauNebrixAvant24_0_5::ClasseStatique()},
      {u"NIVEAU", {24, 0, 5, 0}, PCV_MALVERO, &TNetNiveau::ClasseStatique()},
      {u"METAMATIERE", {23, 9, 9, 9}, PCV_NEBRIX, &TNetMetaMatiereAvant2400::ClasseStatique()},
      {u"METAMATIERE", {24, 0, 0, 0}, PCV_NEBRIX, &TNetMetaMatiere::ClasseStatique()},
      {u"ANNULATIONCOURS", {22, 0, 0, 0}, PCV_NEBRIX, &TNetAnnulationCours::ClasseStatique()},
      {u"ANNULATIONCOURS", {23, 0, 0, 0}, PCV_NEBRIX, &TNetAnnulationCours23::ClasseStatique()},
      {u"ANNULATIONCOURS", {24, 0, 0, 0}, PCV_NEBRIX, &TNetAnnulationCours::ClasseStatique()},
      {u"SEQUENCEGRILLE", {22, 5, 0, 0}, PCV_MALVERO, &TNetSequenceGrilleAvant23::ClasseStatique()},
      {u"SEQUENCEGRILLE", {23, 0, 0, 0}, PCV_MALVERO, nullptr},
      {u"SEQUENCEGRILLE", {22, 0, 0, 0}, PCV_NEBRIX, nullptr},
      {u"SEQUENCEGRILLE", {24, 0, 5, 20}, PCV_KIV, nullptr},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Table) + " " + Texte(c.Version));
    // A fresh base with the one table under test, so a form left by the previous row cannot answer
    // for this one.
    TBaseFormesScoEssai b({DeclarationTableSco(c.Table)});
    b.Instancier(c.Version, c.Produit);
    TNetXi* f = b.Net->GetNetTableParNom(c.Table);
    // For a table that the version or product lacks, the expected answer is a null form; the row
    // ends here because there is no class to compare.
    if (!c.Forme) {
      EXPECT_EQ(f, nullptr);
      continue;
    }
    ASSERT_NE(f, nullptr);
    // Compares the exact class of the object. A cast would also accept a form derived from the
    // expected one and would miss a wrong choice between the two.
    EXPECT_EQ(&f->Classe(), c.Forme);
  }
}

// --- Stored widths: one article's bytes in a table's section.

class LargeursStockees : public ::testing::Test {
 protected:
  // The bytes that one article adds to the table's section (canary
  // included).
  template <class TTable>
  size_t OctetsDUnArticle(
      const char16_t* ATable, TTable* AXi,
      const std::function<void(typename TTable::TypeEnregistrement&)>& ARemplir) {
    // The section is measured before and after one creation and the difference returned. Whatever
    // the section holds besides that article, such as its fixed parts, cancels out.
    const size_t LVide = b.EcrireSection(ATable).size();
    typename TTable::TypeEnregistrement r;
    AXi->ValeursParDefaut(r);
    // Applied after the initial values, so a test fills only the fields whose width it wants to
    // vary; strings left empty still cost their 4-byte length.
    ARemplir(r);
    AXi->CreerArticle(r);
    return b.EcrireSection(ATable).size() - LVide;
  }
  TBaseFormesScoEssai b;
};

// Spells out the stored size of one article, field by field, for six tables. A string counts 4
// bytes of length plus its characters: "QA" takes 6 and "" takes 4, which makes an alternation 4 +
// 4 + 1 + 6 + 4 + 1 + 8 = 28 bytes. A change in a form's fields shows up here as a wrong sum.
TEST_F(LargeursStockees, ArticleEtMarqueur) {
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  TBaseXiSco* x = b.Xi();
  constexpr size_t M = 4;  // article marker
  // Ident, origin 1, code "QA" (4 + 2), numerator, frequencies 1, weeks 8.
  EXPECT_EQ(
      OctetsDUnArticle(u"ALTERNANCE", x->XiAlternance(), [](TypeAlternance& a) { a.Code = u"QA"; }),
      M + 4 + 1 + 6 + 4 + 1 + 8);
  // Ident, origin 1, colour 4, five statuses, label "" (4), DEP 1.
  EXPECT_EQ(OctetsDUnArticle(u"MOTIFABSENCERESSOURCE", x->XiMotifAbsenceRessource(),
                             [](TypeMotifAbsenceRessource&) {}),
            M + 4 + 1 + 4 + 5 + 4 + 1);
  // Ident, origin 1, two strings, flag, 2 + 2 option bytes, 8 of counts.
  EXPECT_EQ(OctetsDUnArticle(u"NIVEAU", x->XiNiveau(), [](TypeNiveau& n) { n.Libelle = u"N"; }),
            M + 4 + 1 + 5 + 4 + 1 + 2 + 2 + 8);
  // Ident, Libelle "" (4), model 1, Rang 4.
  EXPECT_EQ(
      OctetsDUnArticle(u"CALENDRIER", x->XiCalendrier(), [](TypeCalendrier& c) { c.Rang = 7; }),
      M + 4 + 4 + 1 + 4);
  // Ident, kind 1, resource 4, kind of change 1, 52 dates.
  const uint32_t LSalle = CreerSalle(x, u"S");
  // The 416 bytes are the 52 dates at 8 bytes each, written whether they are set or not; the
  // article totals 430.
  EXPECT_EQ(OctetsDUnArticle(u"MODIFICATIONRESSOURCE", x->XiModificationRessource(),
                             [&](TypeModificationRessource& m) {
                               // Kind and number go together: the kind selects the table in which
                               // the number is turned into an Ident, so the room must exist before
                               // the article is written.
                               m.GenreRessourceEx = SalleEx;
                               m.NumeroRessource = LSalle;
                             }),
            M + 4 + 1 + 4 + 1 + 416);
  // Ident, origin Cardinal, label "" (4), the three rights records field by
  // field, the rights bytes (4 + 2), three last fields.
  const size_t LTulvanex = 8 + 8;
  // Flags 8, file 5, flags 11, absences 33, punishments 6, sanctions 4,
  // homework 7, principal 8, flags 4, web 4, flags 6, competences 18,
  // placements 18, flags 12, meetings 8, week 16.
  const size_t LModeEnseignant =
      8 + 5 + 11 + 33 + 6 + 4 + 7 + 8 + 4 + 4 + 6 + 18 + 18 + 12 + 8 + 16;
  // LModeEnseignant adds up to 168 and counts twice, for two of the three rights records, and
  // LTulvanex is 16. The whole article makes 4 + 4 + 4 + 4 + 16 + 336 + 6 + 1 + 1 + 4 = 380 bytes.
  EXPECT_EQ(OctetsDUnArticle(u"AUTORISATIONPROFESSEUR", x->XiAutorisationProfesseur(),
                             [](TypeAutorisationProfesseur& a) {
                               // Two bytes of rights, which account for the 6 in the sum: 4 for
                               // the length and 2 for the content.
                               a.AutKiv = {7, 8};
                             }),
            M + 4 + 4 + 4 + LTulvanex + 2 * LModeEnseignant + 6 + 1 + 1 + 4);
}

// --- Cancellations.

class AnnulationsStockees : public ::testing::Test {
 protected:
  // Puts one valid course in the school base, because a cancellation refers to its course and the
  // conversions must be able to resolve it.
  AnnulationsStockees() {
    b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
    TypeCours c = b.Sco.CoursValide();
    const uint32_t n = b.Xi()->XiCours()->CreerArticle(c);
    // The course is kept under both of its keys: the Ident, which stored records use, and the
    // number, which memory records use. Converting between these two is what the tests observe.
    IdentCours = b.Xi()->XiCours()->TrouverArticle(n)->Ident;
    NumeroCours = n;
  }
  TNetAnnulationCours* Forme(const TypeVersion& AVersion) {
    // Forms are instantiated again for the version asked for, while the course created by the
    // constructor stays in the school base; its Ident still resolves afterwards. Fetch the form
    // again after a change of version rather than keep an older pointer.
    b.Instancier(AVersion, PCV_NEBRIX);
    return b.Forme<TNetAnnulationCours>(u"ANNULATIONCOURS");
  }
  TBaseFormesScoEssai b;
  uint32_t IdentCours = 0, NumeroCours = 0;
};

TEST_F(AnnulationsStockees, CauseLueSelonLaVersion) {
  struct TCas {
    TypeVersion Version;
    uint8_t Stockee;
    TypeCauseAnnulationCours Lue;
    bool Erreur;
  };
  // Byte 10 has a meaning only in version 23, where it reads as the same cause as 9. Versions 22
  // and 24 share the current form, so both reject it: the cause stays cacAbsence and an error is
  // reported.
  const TCas LCas[] = {
      {{23, 0, 0, 0}, 10, cacMalveroSuperposition, false},
      {{23, 2, 0, 0}, 9, cacMalveroSuperposition, false},
      {{23, 2, 0, 0}, cacSubstitut, cacSubstitut, false},
      {{24, 0, 0, 0}, 9, cacMalveroSuperposition, false},
      // The current form has no value 10: an error, the initial cause kept.
      {{24, 0, 0, 0}, 10, cacAbsence, true},
      {{22, 0, 0, 0}, 10, cacAbsence, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(Texte(c.Version) + " " + std::to_string(c.Stockee));
    TNetAnnulationCours* f = Forme(c.Version);
    ASSERT_NE(f, nullptr);
    TypeNetAnnulationCours s;
    s.Ident = 5;
    s.IdentCours = IdentCours;
    s.GenreCauseAnnulation = c.Stockee;
    // A reference that no absence in the base answers to. For causes other than an absence it must
    // be dropped without an error, which the check on NumeroCauseAnnulation confirms.
    s.IdentCauseAnnulation = 77;
    TypeAnnulationCours m;
    IPtr<IErreur> e;
    f->ConvertirDepuisNet(s, m, e, 0);
    EXPECT_EQ(m.GenreCauseAnnulation, c.Lue);
    EXPECT_EQ(m.NumeroCours, NumeroCours);
    // The error is compared with the expectation in both directions, so an unexpected error on a
    // valid cause fails the row just as a missing one does.
    EXPECT_EQ(bool(e), c.Erreur) << ArbreErreurs(e);
    // Only an absence refers to a cause.
    if (c.Lue != cacAbsence) {
      EXPECT_EQ(m.NumeroCauseAnnulation, 0u);
    }
  }
}

// Follows the reference to an absence through its states: none when read, none when written, then
// an existing one written and read back. Reading without a cause is accepted, writing without one
// is not.
TEST_F(AnnulationsStockees, CauseDAbsence) {
  TNetAnnulationCours* f = Forme(TNetBaseFormesSco::VersionProgrammeSco());
  ASSERT_NE(f, nullptr);
  // Read: absence 0 is no cause and no error; an unknown absence is an
  // error of an optional reference? No: optional, it reads none.
  TypeNetAnnulationCours s;
  s.IdentCours = IdentCours;
  s.GenreCauseAnnulation = cacAbsence;
  TypeAnnulationCours m;
  // Preset to a value that is not 0, so that the 0 expected below proves the conversion wrote the
  // field rather than left it alone.
  m.NumeroCauseAnnulation = 9;
  IPtr<IErreur> e;
  f->ConvertirDepuisNet(s, m, e, 0);
  EXPECT_EQ(m.NumeroCauseAnnulation, 0u);
  EXPECT_FALSE(e) << ArbreErreurs(e);

  // Written without a cause: the required reference fails.
  TypeNetAnnulationCours w;
  // m still has the absence cause with number 0, which is what makes the write fail. The converter
  // reports it in e and does not throw.
  f->ConvertirVersNet(m, w, e, 1, 0);
  EXPECT_TRUE(Contient(e, "Erreur conversion sérialisation")) << ArbreErreurs(e);
  EXPECT_EQ(w.IdentCauseAnnulation, 0u);
  // The failed reference does not stop the rest of the conversion: the course's Ident is written
  // all the same.
  EXPECT_EQ(w.IdentCours, IdentCours);

  // With an absence: its Ident is written, and read back.
  TypeAbsenceRessource a;
  b.Xi()->XiAbsenceRessource()->ValeursParDefaut(a);
  TypeMotifAbsenceRessource mo;
  b.Xi()->XiMotifAbsenceRessource()->ValeursParDefaut(mo);
  mo.Libelle = u"M";
  // The motive has to exist before the absence that refers to it, and likewise the room created
  // just below; their numbers are filled in before the absence is created.
  a.NumeroMotif = b.Xi()->XiMotifAbsenceRessource()->CreerArticle(mo);
  a.GenreRessource = TypeGenreRessource::Salle;
  a.NumeroRessource = CreerSalle(b.Xi(), u"S");
  const uint32_t LAbsence = b.Xi()->XiAbsenceRessource()->CreerArticle(a);
  m.NumeroCauseAnnulation = LAbsence;
  // Both the error and the stored record are reset, since the previous step left a failure in e
  // that would make the next check fail.
  e = nullptr;
  w = TypeNetAnnulationCours();
  f->ConvertirVersNet(m, w, e, 1, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(w.IdentCauseAnnulation, b.Xi()->XiAbsenceRessource()->TrouverArticle(LAbsence)->Ident);
  TypeAnnulationCours r;
  // Closes the round trip: number to Ident on writing, Ident back to the same number on reading.
  f->ConvertirDepuisNet(w, r, e, 0);
  EXPECT_EQ(r.NumeroCauseAnnulation, LAbsence);
}

TEST_F(AnnulationsStockees, AutreCauseEcriteSansNumeroEtSuppressionSansEffet) {
  TNetAnnulationCours* f = Forme(TNetBaseFormesSco::VersionProgrammeSco());
  ASSERT_NE(f, nullptr);
  TypeAnnulationCours m;
  m.NumeroCours = NumeroCours;
  m.GenreCauseAnnulation = cacSubstitut;
  // No absence has this number. With another cause it must not be looked up, so the write gives 0
  // and no error instead of a failed reference.
  m.NumeroCauseAnnulation = 12345;
  TypeNetAnnulationCours w;
  // Set to 99 beforehand to show that the writer clears the field and does not merely skip it.
  w.IdentCauseAnnulation = 99;
  IPtr<IErreur> e;
  f->ConvertirVersNet(m, w, e, 1, 0);
  EXPECT_FALSE(e) << ArbreErreurs(e);
  EXPECT_EQ(w.IdentCauseAnnulation, 0u);
  EXPECT_EQ(w.GenreCauseAnnulation, cacSubstitut);

  // Mode 2 (deletion): the memory record is left as it is.
  TypeNetAnnulationCours s;
  s.IdentCours = IdentCours;
  s.GenreCauseAnnulation = cacJourFerie;
  // m holds cacSubstitut while s holds cacJourFerie, so a conversion that ignored the mode would
  // show as a difference from this copy.
  TypeAnnulationCours LAvant = m;
  f->ConvertirEnMemoire(&s, &m, e, 2);
  EXPECT_EQ(m.GenreCauseAnnulation, LAvant.GenreCauseAnnulation);
  EXPECT_EQ(m.NumeroCauseAnnulation, LAvant.NumeroCauseAnnulation);
}

// --- References by resource kind.

TEST(RessourcesStockees, GenreHorsLimitesEtGenreSansTable) {
  // The kind byte selects the table in which a resource is sought, and it can fail in two ways:
  // the kind is outside the range, or it is a valid kind that has no table. The two give different
  // messages.
  TBaseFormesScoEssai b;
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  auto* fa = b.Forme<TNetAbsenceRessource>(u"ABSENCERESSOURCE");
  auto* fm = b.Forme<TNetModificationRessource>(u"MODIFICATIONRESSOURCE");
  ASSERT_TRUE(fa && fm);
  struct TCas {
    bool Absence;
    uint8_t Genre;
    const char* Erreur;
  };
  // For absences, 5 is just past the five resource kinds and 255 is the largest byte. For
  // modifications, 10 is out of range, while MatiereEx and PartitionEx are known kinds without a
  // table to search.
  const TCas LCas[] = {
      {true, 5, "Ressource inexistante"},        {true, 255, "Ressource inexistante"},
      {false, 10, "Ressource inexistante"},      {false, MatiereEx, "Table inexistante"},
      {false, PartitionEx, "Table inexistante"},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(std::to_string(c.Absence) + " " + std::to_string(c.Genre));
    IPtr<IErreur> e;
    if (c.Absence) {
      TypeNetAbsenceRessource s;
      s.GenreRessource = c.Genre;
      s.IdentRessource = 4;
      TypeAbsenceRessource m;
      // Preset to 8 so that the expected 0 shows the failed reference was cleared; a number left
      // from before would point to an unrelated resource.
      m.NumeroRessource = 8;
      fa->ConvertirDepuisNet(s, m, e, 0);
      EXPECT_EQ(m.NumeroRessource, 0u);
    } else {
      TypeNetModificationRessource s;
      s.GenreRessourceEx = c.Genre;
      s.IdentRessource = 4;
      TypeModificationRessource m;
      m.NumeroRessource = 8;
      fm->ConvertirDepuisNet(s, m, e, 0);
      EXPECT_EQ(m.NumeroRessource, 0u);
    }
    EXPECT_TRUE(Contient(e, c.Erreur)) << ArbreErreurs(e);
  }
  // Writing a kind above the last: Ident 0 and the error.
  TypeModificationRessource m;
  m.GenreRessourceEx = InvalideEx;
  m.NumeroRessource = 3;
  TypeNetModificationRessource w;
  w.IdentRessource = 9;
  IPtr<IErreur> e;
  fm->ConvertirVersNet(m, w, e, 1, 0);
  EXPECT_EQ(w.IdentRessource, 0u);
  EXPECT_TRUE(Contient(e, "Ressource inexistante")) << ArbreErreurs(e);
  // A kind with a table translates through it.
  const uint32_t n = CreerSalle(b.Xi(), u"S1");
  TypeNetAbsenceRessource s;
  s.GenreRessource = static_cast<uint8_t>(TypeGenreRessource::Salle);
  // The Ident is taken from the room just created, not assumed equal to its number n, because the
  // stored and memory keys are distinct.
  s.IdentRessource = b.Xi()->XiSalle()->TrouverArticle(n)->Ident;
  TypeAbsenceRessource a;
  e = nullptr;
  fa->ConvertirDepuisNet(s, a, e, 0);
  EXPECT_EQ(a.NumeroRessource, n);
  // Only the resource message is ruled out. The record names no motive, and an error about
  // something else would not make this line fail.
  EXPECT_FALSE(Contient(e, "Ressource inexistante"));
}

// --- Grid sequences.

TEST(SequencesGrille, NumeroteesDansLOrdreDuFichier) {
  TBaseFormesScoEssai b;
  // A version and product for which the table is declared; from 23 on, or with Nebrix, there would
  // be no form to fetch.
  b.Instancier(TypeVersion{22, 5, 0, 0}, PCV_MALVERO);
  TXiSequenceHoraire* t = b.Xi()->XiSequenceHoraire();
  // Sequence 1 exists already: it is kept, not duplicated.
  TypeSequenceHoraire LExistante;
  t->ValeursParDefaut(LExistante);
  LExistante.Sequence = 1;
  LExistante.Code = u"déjà";
  t->CreerArticle(LExistante);
  auto* f = b.Forme<TNetSequenceGrilleAvant23>(u"SEQUENCEGRILLE");
  ASSERT_NE(f, nullptr);
  // Traced in order: Ident 4 gives sequence 0 "M1"; Ident 0 is skipped and uses up no number;
  // Ident 2 falls on sequence 1, which already exists, so "M2" is dropped; Ident 9 gives sequence
  // 2 "M3". The numbers come from the position in the file, not from the Idents 4, 2 and 9.
  const struct {
    uint32_t Ident;
    const char16_t* Nom;
    bool Ecran, Impression;
  } LFichier[] = {{4, u"M1", true, false},
                  {0, u"ignorée", true, true},
                  {2, u"M2", false, true},
                  {9, u"M3", true, true}};
  for (const auto& l : LFichier) {
    TypeNetSequenceGrille s;
    s.Ident = l.Ident;
    s.Nom = l.Nom;
    s.AffichageSequence = {l.Ecran, l.Impression};
    IPtr<IErreur> e;
    // No memory record is passed: this form adds to the hour-sequence table itself rather than
    // fill a record for the caller. The null pointer must therefore be accepted.
    f->ConvertirEnMemoire(&s, nullptr, e, 0);
    EXPECT_FALSE(e) << ArbreErreurs(e);
  }
  // Counts the records that took a position: M1, M2 and M3. M2 counts although its sequence was
  // kept from before; the record with Ident 0 does not.
  EXPECT_EQ(f->Compteur(), 3u);
  std::vector<TypeSequenceHoraire> LSequences;
  t->TableauSequencesHoraires(LSequences);
  // Three again, but not the same three: M1, the earlier "déjà" and M3. Were M2 added beside the
  // existing sequence 1, there would be four.
  ASSERT_EQ(LSequences.size(), 3u);
  EXPECT_EQ(LSequences[0].Sequence, 0u);
  EXPECT_EQ(LSequences[0].Code, u"M1");
  EXPECT_TRUE(LSequences[0].AffichageEcran);
  EXPECT_FALSE(LSequences[0].AffichageImpression);
  EXPECT_EQ(LSequences[1].Code, u"déjà");
  EXPECT_EQ(LSequences[2].Sequence, 2u);
  EXPECT_EQ(LSequences[2].Code, u"M3");
  EXPECT_TRUE(LSequences[2].AffichageImpression);
}

// --- Levels.

TEST(NiveauxStockes, OrigineDesFormesAnciennes) {
  struct TCas {
    uint32_t Ancienne;
    TypeOrigineCreationNiveau Lue;
  };
  // Stored values 1 to 8 are the predefined levels and 9 is the not-designated one. 0 and whatever
  // lies above 9 read as a user's level, and without an error, unlike the out-of-range values that
  // other tables report.
  const TCas LCas[] = {{0, OCN_Utilisateur},     {1, OCN_Pre_6EME},     {8, OCN_Pre_ULIS},
                       {9, OCN_Util_NonDesigne}, {10, OCN_Utilisateur}, {255, OCN_Utilisateur}};
  // One base serves the whole loop; instantiating it for 24.0.4 and then for 20.0 within a pass
  // changes the form, so each form is fetched again after that.
  TBaseFormesScoEssai b({&DeclarationNiveau()});
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Ancienne);
    b.Instancier(TypeVersion{24, 0, 4, 0}, PCV_NEBRIX);
    auto* f24 = b.Forme<TNetNiveauNebrixAvant24_0_5>(u"NIVEAU");
    ASSERT_NE(f24, nullptr);
    TypeNetNiveau s;
    s.OrigineCreation = static_cast<uint8_t>(c.Ancienne);
    s.Libelle = u"L";
    TypeNiveau m;
    IPtr<IErreur> e;
    f24->ConvertirDepuisNet(s, m, e, 0);
    EXPECT_EQ(m.OrigineCreation, c.Lue);
    EXPECT_EQ(m.Libelle, u"L");
    EXPECT_FALSE(e) << ArbreErreurs(e);

    // Below 21: the low byte of a Cardinal after the label.
    b.Instancier(TypeVersion{20, 0, 0, 0}, PCV_NEBRIX);
    auto* f21 = b.Forme<TNetNiveauNebrixAvant21_0_0>(u"NIVEAU");
    ASSERT_NE(f21, nullptr);
    TypeNetNiveauNebrixAvant21_0_0 s21;
    // The upper bytes are filled on purpose: 0x300 + 9 is 0x309, whose low byte 9 must still give
    // OCN_Util_NonDesigne. Judging the whole value would turn these rows into a user's level.
    s21.OrigineCreation = 0x300 + c.Ancienne;
    s21.TexteInformatif = u"T";
    TypeNiveau m21;
    f21->ConvertirDepuisNet(s21, m21, e, 0);
    EXPECT_EQ(m21.OrigineCreation, c.Lue);
    EXPECT_EQ(m21.TexteInformatif, u"T");
  }
}

TEST(NiveauxStockes, FormeAvant22NeLitPasLesOptions) {
  TBaseFormesScoEssai b({&DeclarationNiveau()});
  b.Instancier(TypeVersion{21, 0, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetNiveauNebrixAvant22_0_0>(u"NIVEAU");
  ASSERT_NE(f, nullptr);
  TypeNetNiveauNebrixAvant22_0_0 s;
  s.OrigineCreation = 4;
  // The older record has room for this field, but its content must not reach memory: 99 is chosen
  // to stand out if it does.
  s.NombreMaxDemandeFamille = 99;
  TypeNiveau m;
  b.Xi()->XiNiveau()->ValeursParDefaut(m);
  // The initial values are kept for comparison, so the test holds whatever those values are.
  const TypeNiveau LInitial = m;
  IPtr<IErreur> e;
  f->ConvertirDepuisNet(s, m, e, 0);
  EXPECT_EQ(m.OrigineCreation, OCN_Pre_3EME);
  EXPECT_EQ(m.NombreMaxDemandeFamille, LInitial.NombreMaxDemandeFamille);
  EXPECT_EQ(m.OptionsDemandeFamille, LInitial.OptionsDemandeFamille);
}

// A predefined level already present under another label is recognised by its origin. The
// creator's second argument decides whether the label is put back to the predefined one; in both
// cases the record and its number stay the same.
TEST(NiveauxStockes, RenommageDesNiveauxPredefinis) {
  for (bool LRenommer : {true, false}) {
    SCOPED_TRACE(LRenommer);
    TBaseFormesNAEssai b({&DeclarationNiveau()});
    TXiNiveau* t = b.Xi()->XiNiveau();
    TypeNiveau n;
    t->ValeursParDefaut(n);
    n.OrigineCreation = OCN_Pre_6EME;
    n.Libelle = u"Sixième";
    const uint32_t LSixieme = t->CreerArticle(n);
    // Built directly rather than through the declaration's creator, because the renaming choice is
    // a constructor argument.
    auto c = Nouveau<TGestionnaireArticlesInitiauxNiveau>(b.Xi(), LRenommer);
    // The argument false allows creation; true would only look for records that are already there.
    c->CreerArticlesInitiaux(false);
    t->Lire(LSixieme, n);
    EXPECT_EQ(n.Libelle, LRenommer ? u"6EME" : u"Sixième");
    // A level is designated by the value of its origin, 1 being OCN_Pre_6EME, and the slot leads
    // to the record that existed before.
    EXPECT_EQ(t->NiveauDesigne(1), LSixieme);
    // The nine others were created, each designated.
    EXPECT_EQ(t->NbArticles(), 10);
    // Slots 2 to 10 are those filled by creation. Together with the existing level they make the
    // 10 articles, against 9 calls to the service.
    for (int32_t k = 2; k <= 10; ++k) EXPECT_NE(t->NiveauDesigne(k), 0u) << k;
    EXPECT_EQ(std::count_if(b.Journal.Appels.begin(), b.Journal.Appels.end(),
                            [](const std::string& a) { return a.starts_with("Niveau "); }),
              9);
  }
}

TEST(NiveauxStockes, RechercheSeuleNeReprendNiNeCree) {
  TBaseFormesNAEssai b({&DeclarationNiveau()});
  TXiNiveau* t = b.Xi()->XiNiveau();
  TypeNiveau n;
  t->ValeursParDefaut(n);
  // Carries a predefined level's label but keeps the user's origin from the initial values, so
  // only the label can link it to that level.
  n.Libelle = u"CAP1";
  const uint32_t LCap = t->CreerArticle(n);
  // In a look-up the matching label is not enough: the level keeps its origin and no service is
  // called. Natures of posts behave differently, since there a look-up does claim the record.
  Nouveau<TGestionnaireArticlesInitiauxNiveau>(b.Xi(), false)->CreerArticlesInitiaux(true);
  EXPECT_TRUE(b.Journal.Appels.empty());
  t->Lire(LCap, n);
  EXPECT_EQ(n.OrigineCreation, OCN_Utilisateur);
  // Creation allowed: the user's level takes the origin.
  Nouveau<TGestionnaireArticlesInitiauxNiveau>(b.Xi(), false)->CreerArticlesInitiaux(false);
  t->Lire(LCap, n);
  EXPECT_EQ(n.OrigineCreation, OCN_Pre_CAP1);
  // The slot leads to the user's own record, so no second "CAP1" was made beside it.
  EXPECT_EQ(t->NiveauDesigne(OCN_Pre_CAP1), LCap);
}

// --- Meta-subjects.

TEST(MetaMatieresStockees, NonDesigneeReconnueParSonLibelle) {
  TBaseFormesScoEssai b({&DeclarationMetaMatiere()});
  b.Instancier(TypeVersion{23, 0, 0, 0}, PCV_NEBRIX);
  auto* f = b.Forme<TNetMetaMatiereAvant2400>(u"METAMATIERE");
  ASSERT_NE(f, nullptr);
  TXiMetaMatiere* t = b.Xi()->XiMetaMatiere();
  struct TCas {
    const char16_t* Lu;
    const char16_t* Libelle;
    TypeOrigineCreationMetaMatiere Origine;
  };
  // In file order: the first match becomes the not-designated one; later
  // ones stay a user's; non-ASCII letters are compared as they are.
  const TCas LCas[] = {
      {u"MATIÈRE NON DÉSIGNÉE", u"MATIÈRE NON DÉSIGNÉE", OCMM_Utilisateur},
      {u"matière non désignée", u"Non désignée", OCMM_Util_NonDesignee},
      {u"Matière non désignée", u"Matière non désignée", OCMM_Utilisateur},
  };
  // Gives the records distinct Idents, as a file would; only the label and the order of the rows
  // decide the outcome.
  uint32_t LIdent = 1;
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Lu));
    TypeNetMetaMatiere s;
    s.Ident = LIdent++;
    s.Libelle = c.Lu;
    TypeMetaMatiere m;
    t->ValeursParDefaut(m);
    IPtr<IErreur> e;
    f->ConvertirDepuisNet(s, m, e, 0);
    EXPECT_FALSE(e) << ArbreErreurs(e);
    EXPECT_EQ(m.Libelle, c.Libelle);
    EXPECT_EQ(m.OrigineCreation, c.Origine);
    // Only the recognised record goes into the table, and that is what the last row depends on.
    // With a not-designated one already there, "Matière non désignée" keeps its label and its user
    // origin, although it matches apart from case. The first row fails for another reason: its
    // capital È is not taken as equal to è.
    if (m.OrigineCreation == OCMM_Util_NonDesignee) t->CreerArticle(m);
  }
}

// Pillars are found by code when the meta-subjects are created. Only "MATH" exists here, which is
// enough to show both outcomes: a subject linked to its pillar and one created with none.
TEST(MetaMatieresStockees, CreeesAvecLeurPilierOuSans) {
  TBaseFormesNAEssai b({&DeclarationMetaMatiere()});
  TypePilierDeCompetence p;
  p.Code = u"MATH";
  const uint32_t LMath = b.Xi()->XiPilierDeCompetence()->CreerArticle(p);
  DeclarationMetaMatiere().Createur(b.Xi())->CreerArticlesInitiaux(false);
  TXiMetaMatiere* t = b.Xi()->XiMetaMatiere();
  EXPECT_EQ(t->NbArticles(), 30);
  TypeMetaMatiere m;
  ASSERT_TRUE(t->Lire(t->GetNumeroStd(OCMM_Pre_Technologie), m));
  EXPECT_EQ(m.Libelle, u"TECHNOLOGIE");
  // Having no pillar does not prevent the creation: the subject is there, with the number 0.
  EXPECT_EQ(m.NumeroPilierDeCompetence, 0u);
  ASSERT_TRUE(t->Lire(t->GetNumeroStd(OCMM_Pre_SVT), m));
  EXPECT_EQ(m.LibelleLong, u"SCIENCES DE LA VIE ET DE LA TERRE");
  // The number passed on to the service is that of the pillar created above, not its code or
  // Ident.
  EXPECT_EQ(m.NumeroPilierDeCompetence, LMath);
}

// Variant B: a user's article of the label is claimed even in a look-up.
TEST(ReferencesPosteStockees, RechercheSeuleReprendLArticleDUnUtilisateur) {
  TBaseFormesNAEssai b({&DeclarationNatureSupport()});
  TXiNatureSupport* t = b.Xi()->XiNatureSupport();
  TypeNatureSupport n;
  t->ValeursParDefaut(n);
  // Its label is that of a predefined nature while its origin stays a user's; the look-up has only
  // the label to go by.
  n.Libelle = u"PEPS";
  const uint32_t LPeps = t->CreerArticle(n);
  DeclarationNatureSupport().Createur(b.Xi())->CreerArticlesInitiaux(true);
  EXPECT_EQ(t->GetNumeroStd(OCNS_Pre_PEPS), LPeps);
  // Still the one record: the look-up filled the slot with the existing article and created none
  // of the three that are missing.
  EXPECT_EQ(t->NbArticles(), 1);
  EXPECT_TRUE(b.Journal.Appels.empty());
  DeclarationNatureSupport().Createur(b.Xi())->CreerArticlesInitiaux(false);
  // The calls come in the creator's own order, CH, BMP, SNB, which the test fixes. PEPS is absent
  // because its slot was filled by the look-up before.
  EXPECT_EQ(b.Journal.Appels, (std::vector<std::string>{"NatureSupport CH", "NatureSupport BMP",
                                                        "NatureSupport SNB"}));
  EXPECT_EQ(t->NbArticles(), 4);
  for (auto o : {OCNS_Pre_BMP, OCNS_Pre_CH, OCNS_Pre_PEPS, OCNS_Pre_SNB})
    EXPECT_NE(t->GetNumeroStd(o), 0u);
}

TEST(ReferencesPosteStockees, ModalitesDeServiceDansLOrdre) {
  // The services' modalities are declared first, yet the journal below starts with the
  // assignments' ones. The order of creation is thus not that of this list, and the expected
  // vector pins it down.
  TBaseFormesNAEssai b({&DeclarationModaliteService(), &DeclarationModaliteAffectation()});
  b.Nouvelle();
  EXPECT_EQ(b.Journal.Appels,
            (std::vector<std::string>{"ModaliteAffectation POSTE DEF",
                                      "ModaliteAffectation REMPLACEME", "ModaliteService MI-TMPS",
                                      "ModaliteService TMPS PLEIN", "ModaliteService TMPS PART"}));
  EXPECT_NE(b.Xi()->XiModaliteService()->GetNumeroStd(OCMS_Pre_TempsPartage), 0u);
  EXPECT_NE(b.Xi()->XiModaliteAffectation()->GetNumeroStd(OCMA_Pre_Remplacement), 0u);
}

// The table remembers the numbers of two predefined modalities, the empty one and "CG", and uses
// them to refuse their deletion or modification.
TEST(ModalitesStockees, VideEtCGRetenues) {
  TBaseFormesNAEssai b({&DeclarationModalite()});
  b.Nouvelle();
  TXiModalite* t = b.Xi()->XiModalite();
  ASSERT_NE(t->NumeroModaliteVide(), 0u);
  ASSERT_NE(t->NumeroModaliteCG(), 0u);
  EXPECT_EQ(t->TrouverArticle(t->NumeroModaliteCG())->Code, u"CG");
  EXPECT_FALSE(t->PeutSupprimer(t->NumeroModaliteVide()));
  EXPECT_FALSE(t->PeutModifier(t->NumeroModaliteCG()));
}

// --- Motives of resource absences.

TEST(MotifsAbsenceStockes, QuinzeMotifsPredefinis) {
  TBaseFormesNAEssai b({&DeclarationMotifAbsenceRessource()});
  b.Nouvelle();
  TXiMotifAbsenceRessource* t = b.Xi()->XiMotifAbsenceRessource();
  // The total covers the whole predefined set; the rows below then look closely at five of them,
  // picked for their different statuses.
  EXPECT_EQ(t->NbArticles(), 15);
  struct TCas {
    TypeOrigineCreationMotifAbsenceRessource Origine;
    const char16_t* Libelle;
    TColor Couleur;
    TypeStatutMotif Prof, Classe, Salle;
  };
  // The statuses vary by resource: an illness is personal for the teacher and counts for nothing
  // else, a cultural activity makes the teacher an accompanier and the pupils absent, a work
  // placement concerns the pupils alone. The room has no status in these rows.
  const TCas LCas[] = {
      {OCMAR_Pre_Maladie, u"Maladie", 0x0000FFFF, Personnel, SMAucun, SMAucun},
      {OCMAR_Pre_EvenementFamilial, u"Evènement familial", 0x00FF8080, Personnel, SMAucun, SMAucun},
      {OCMAR_Pre_ReunionsInternes, u"Réunions internes", 0x00008080, Administratif, SMAucun,
       SMAucun},
      {OCMAR_Pre_ActiviteCulturelle, u"Activité culturelle", 0x00F0CAA6, Accompagnateur, AbsEleve,
       SMAucun},
      {OCMAR_Pre_Stage, u"Stage", 0x00FF00FF, SMAucun, AbsEleve, SMAucun},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Libelle));
    // Goes from the origin to the number of the standard motive and then to its record, so an
    // unfilled slot is caught by the check on null.
    const TypeMotifAbsenceRessource* m = t->TrouverArticle(t->GetMotifStandard(c.Origine));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Libelle, c.Libelle);
    EXPECT_EQ(m->OrigineCreation, c.Origine);
    EXPECT_EQ(m->CouleurMotif, c.Couleur);
    EXPECT_EQ(m->StatutMotif[TypeGenreRessource::Professeur], c.Prof);
    // The column named Classe is checked on groups and on parts of a division: the predefined
    // motives give both the same status.
    EXPECT_EQ(m->StatutMotif[TypeGenreRessource::Groupe], c.Classe);
    EXPECT_EQ(m->StatutMotif[TypeGenreRessource::PartieDivision], c.Classe);
    EXPECT_EQ(m->StatutMotif[TypeGenreRessource::Salle], c.Salle);
  }
  // The user's origin has no predefined label; the answer is an empty text and not an error.
  EXPECT_EQ(TMotifsAbsenceParDefaut::GetLibelle(OCMAR_Utilisateur), u"");
}

TEST(MotifsAbsenceStockes, StageDUnUtilisateurDevientLePredefini) {
  TBaseFormesNAEssai b({&DeclarationMotifAbsenceRessource()});
  TXiMotifAbsenceRessource* t = b.Xi()->XiMotifAbsenceRessource();
  TypeMotifAbsenceRessource m;
  t->ValeursParDefaut(m);
  m.Libelle = u"Stage";
  const uint32_t LStage = t->CreerArticle(m);
  DeclarationMotifAbsenceRessource().Createur(b.Xi())->CreerArticlesInitiaux(false);
  // The standard slot points to the user's record, found by its label.
  EXPECT_EQ(t->GetMotifStandard(OCMAR_Pre_Stage), LStage);
  // The record itself is not rewritten: its origin remains a user's, whereas a level claimed in
  // the same way takes the predefined origin. Code that needs the standard motive must go through
  // the slot and not search by origin.
  EXPECT_EQ(t->TrouverArticle(LStage)->OrigineCreation, OCMAR_Utilisateur);
  // One existing motive and fourteen created ones; a second "Stage" would bring the total to 16.
  EXPECT_EQ(t->NbArticles(), 15);
  EXPECT_EQ(std::count(b.Journal.Appels.begin(), b.Journal.Appels.end(), "Motif Stage"), 0);
}

TEST(MotifsAbsenceStockes, StatutHorsLimitesSignale) {
  TBaseFormesScoEssai b({&DeclarationMotifAbsenceRessource()});
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  auto* f = b.Forme<TNetMotifAbsenceRessource>(u"MOTIFABSENCERESSOURCE");
  ASSERT_NE(f, nullptr);
  TypeNetMotifAbsenceRessource s;
  // Only 5 and 200 are out of range. They stand among valid values to show that the statuses are
  // judged one by one, with the good ones kept.
  s.StatutMotif = {AbsEleve, 5, Personnel, 0, 200};
  TypeMotifAbsenceRessource m;
  IPtr<IErreur> e;
  f->ConvertirDepuisNet(s, m, e, 0);
  // The message names the field, so the test makes sure the error is about the statuses and not
  // something else in this sparsely filled record.
  EXPECT_TRUE(Contient(e, "StatutMotif")) << ArbreErreurs(e);
  EXPECT_EQ(m.StatutMotif[TypeGenreRessource::Professeur], AbsEleve);
  EXPECT_EQ(m.StatutMotif[TypeGenreRessource::Groupe], SMAucun);
  EXPECT_EQ(m.StatutMotif[TypeGenreRessource::Classe], Personnel);
  EXPECT_EQ(m.StatutMotif[TypeGenreRessource::Salle], SMAucun);
  TypeNetMotifAbsenceRessource w;
  f->ConvertirVersNet(m, w, e, 1, 0);
  // What is written back is the corrected array: 5 and 200 have become SMAucun, so the invalid
  // bytes do not return to the file.
  EXPECT_EQ(w.StatutMotif,
            (std::array<uint8_t, 5>{AbsEleve, SMAucun, Personnel, SMAucun, SMAucun}));
}

// --- Alternations.

TEST(AlternancesStockees, CinqAlternancesPredefinies) {
  TBaseFormesNAEssai b({&DeclarationAlternance()});
  // Has to come before the creation, because the numerators depend on the number of weeks: 35 for
  // H, and for the Q kinds half of that rounded up, 18.
  b.Xi()->ParametresAnnee()->SetNombreSemaines(35);
  DeclarationAlternance().Createur(b.Xi())->CreerArticlesInitiaux(false);
  TXiAlternance* t = b.Xi()->XiAlternance();
  TypeDomaine LAnnee;
  // The domain runs over weeks 1 to 52 whatever the number of weeks set above; that setting
  // affects the numerators only.
  LAnnee.AjouterIntervalle(1, 52);
  struct TCas {
    TypeOrigineCreationAlternance Origine;
    const char16_t* Code;
    uint32_t Numerateur;
    TypeChoixFrequencePlace Choix;
    bool Annee;
  };
  const TCas LCas[] = {
      {OCA_Vide, u"", 0, CChoixFrequenceH, false},
      {OCA_Pre_H, u"H", 35, CChoixFrequenceH, true},
      {OCA_Pre_Q, u"Q", 18, CChoixFrequenceQZ, true},
      {OCA_Pre_Q1, u"Q1", 18, CChoixFrequenceQZ1, true},
      {OCA_Pre_Q2, u"Q2", 18, CChoixFrequenceQZ2, true},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(VersUtf8(c.Code));
    const uint32_t n = t->GetNumeroStd(c.Origine);
    const TypeAlternance* a = t->TrouverArticle(n);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->OrigineCreation, c.Origine);
    EXPECT_EQ(a->Code, c.Code);
    EXPECT_EQ(a->Numerateur, c.Numerateur);
    EXPECT_EQ(a->ChoixFrequence, c.Choix);
    // The empty alternation has an empty domain, the others the whole year. The comparison is made
    // on the raw values of the domains.
    EXPECT_EQ(a->DomaineAlternance.ValeurBrute(), (c.Annee ? LAnnee : TypeDomaine()).ValeurBrute());
    EXPECT_FALSE(t->PeutModifier(n));
    EXPECT_FALSE(t->PeutSupprimer(n));
  }
  // A second run finds them all.
  b.Journal.Appels.clear();
  // The journal was cleared just before, so what it holds afterwards comes from this run. Running
  // the creator again must neither duplicate nor modify the existing alternations.
  DeclarationAlternance().Createur(b.Xi())->CreerArticlesInitiaux(false);
  EXPECT_TRUE(b.Journal.Appels.empty());
}

// A refused creation must neither escape from the creator nor stop it: the five alternations are
// tried in turn, and each slot stays at 0.
TEST(AlternancesStockees, ServiceEnEchecLaisseLeSlotVide) {
  TBaseFormesNAEssai b({&DeclarationAlternance()});
  b.Journal.Echecs = {"Alternance"};
  DeclarationAlternance().Createur(b.Xi())->CreerArticlesInitiaux(false);
  // Five entries, since the journal notes a call before refusing it. A creator that gave up at the
  // first failure would leave one.
  EXPECT_EQ(b.Journal.Appels.size(), 5u);
  for (auto o : {OCA_Vide, OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2})
    EXPECT_EQ(b.Xi()->XiAlternance()->GetNumeroStd(o), 0u);
}

// --- Rights profiles.

// A converter that tags converted rights with the version they come from.
class TConversionDroitsNAEssai : public TObjetInterfacable,
                                 public virtual IConversionDroitProfDeKIV {
 public:
  TS_CLASSE(TConversionDroitsNAEssai, TObjetInterfacable)
  TS_INTERFACES(IConversionDroitProfDeKIV)
  TConversionDroitsNAEssai() : TObjetInterfacable(true) {}
  std::vector<uint8_t> DroitsParDefaut(
      TypeOrigineCreationAutorisationProfesseur AOrigine) override {
    // A recognisable answer: a fixed first byte, then the origin. Profile 1 gets {0xD0, 1} and
    // profile 2 {0xD0, 2}, so a test can tell which profile was asked for.
    return {0xD0, static_cast<uint8_t>(AOrigine)};
  }
  std::vector<uint8_t> ConvertirDroits(uint32_t AVersion,
                                       const std::vector<uint8_t>& ADroits) override {
    std::vector<uint8_t> r = ADroits;
    for (int i = 3; i >= 0; --i) r.push_back(static_cast<uint8_t>(AVersion >> (8 * i)));
    return r;
  }
};

// Helpers for reading the older rights profiles. A test chooses its converter by calling
// AvecConversion or AvecConvertisseurReel before it reads or creates a profile; calling neither
// leaves the conversion out.
class ProfilsStockes : public ::testing::Test {
 protected:
  void AvecConversion() {
    FConversion.Ajouter(IConversionDroitProfDeKIV::IID, Nouveau<TConversionDroitsNAEssai>());
  }
  // AutKiv of an older stored profile holding AKiv, read through its form.
  template <class TForme, class TNet>
  std::vector<uint8_t> AutKivLu(const TypeVersion& AVersion, const std::vector<uint8_t>& AKiv) {
    // Starts from a profile filled by Ancien and replaces only the rights, so the other fields
    // stay valid while the bytes vary.
    TNet s = Ancien<TNet>();
    s.AutKiv = AKiv;
    IPtr<IErreur> e;
    const TypeAutorisationProfesseur m = LireAncien<TForme>(AVersion, s, e);
    EXPECT_FALSE(e) << ArbreErreurs(e);
    return m.AutKiv;
  }
  void AvecConvertisseurReel() {
    FConversion.Ajouter(IConversionDroitProfDeKIV::IID, Nouveau<TConvertisseurDroitProfDeKIV>());
  }
  // Reads an older stored profile through the form of that version.
  template <class TForme, class TNet>
  TypeAutorisationProfesseur LireAncien(const TypeVersion& AVersion, TNet s, IPtr<IErreur>& e) {
    // The base lives for one reading only and the profile is returned by value, so nothing refers
    // to the base afterwards.
    TBaseFormesScoEssai b({&DeclarationAutorisationProfesseur()});
    b.Instancier(AVersion, PCV_NEBRIX);
    auto* f = b.Forme<TForme>(u"AUTORISATIONPROFESSEUR");
    // An EXPECT and not an ASSERT, which would need a function returning void; hence the test on f
    // below, and the initial profile returned when there is no form.
    EXPECT_NE(f, nullptr);
    TypeAutorisationProfesseur m;
    if (f) f->ConvertirDepuisNet(s, m, e, 0);
    return m;
  }
  template <class TNet>
  static TNet Ancien() {
    // The older record types are distinct but share these field names, so one template fills them.
    // A value is set in each rights record to see that none is lost on the way.
    TNet s;
    s.Ident = 3;
    s.OrigineCreation = OCAPr_Pre_Profil2;
    s.Libelle = u"Ancien";
    s.AutKiv = {1, 2};
    s.DeconnexionAuto = true;
    s.DelaiDeconnexion = 600;
    s.AutTulvanex.SaisieNotes = true;
    s.AutTulvanex.AutProfPrincipal.ModifPhotoEleve = true;
    s.AutModeEnseignant.AccesToutBulletin = true;
    s.AutInternet.MasquerAppreciation = true;
    return s;
  }
  static void VerifierAncien(const TypeAutorisationProfesseur& m,
                             const std::vector<uint8_t>& AKiv) {
    EXPECT_EQ(m.OrigineCreation, OCAPr_Pre_Profil2);
    EXPECT_EQ(m.Libelle, u"Ancien");
    // Ancien does not set this flag; the older forms must nonetheless yield a profile whose rights
    // are active.
    EXPECT_TRUE(m.AutKivActif);
    EXPECT_EQ(m.AutKiv, AKiv);
    EXPECT_TRUE(m.DeconnexionAuto);
    EXPECT_EQ(m.DelaiDeconnexion, 600u);
    EXPECT_TRUE(m.AutTulvanex.SaisieNotes);
    EXPECT_TRUE(m.AutTulvanex.AutProfPrincipal.ModifPhotoEleve);
    EXPECT_TRUE(m.AutModeEnseignant.AccesToutBulletin);
    EXPECT_TRUE(m.AutInternet.MasquerAppreciation);
  }

 private:
  // Belongs to the fixture, and the test framework builds a new fixture for each test, so a
  // converter added in one test is added through that test's own object.
  TInscriptionExtensions FConversion;
};

TEST_F(ProfilsStockes, FormesAnciennesConvertiesDepuisLeurVersion) {
  AvecConversion();
  IPtr<IErreur> e;
  VerifierAncien(LireAncien<TNetAutorisationProfesseurSCOAvant24_0_0>(
                     {23, 0, 0, 0}, Ancien<TypeNetAutorisationProfesseurSCOAvant24_0_0>(), e),
                 {1, 2, 24, 0, 0, 0});
  VerifierAncien(LireAncien<TNetAutorisationProfesseurSCOAvant23_0_0>(
                     {22, 5, 0, 0}, Ancien<TypeNetAutorisationProfesseurSCOAvant23_0_0>(), e),
                 {1, 2, 24, 0, 0, 0});
  VerifierAncien(LireAncien<TNetAutorisationProfesseurSCOAvant22_0_1_1>(
                     {22, 0, 1, 0}, Ancien<TypeNetAutorisationProfesseurSCOAvant22_0_1_1>(), e),
                 {1, 2, 22, 0, 1, 0});
  VerifierAncien(LireAncien<TNetAutorisationProfesseurSCOAvant22_0_0>(
                     {21, 0, 0, 0}, Ancien<TypeNetAutorisationProfesseurSCOAvant22_0_0>(), e),
                 {1, 2, 22, 0, 0, 0});
  VerifierAncien(LireAncien<TNetAutorisationProfesseurAvant21_0_0>(
                     {20, 0, 0, 0}, Ancien<TypeNetAutorisationProfesseurAvant21_0_0>(), e),
                 {1, 2, 22, 0, 0, 0});
  // The same error object went through the five readings, so a single check at the end covers them
  // together.
  EXPECT_FALSE(e) << ArbreErreurs(e);
}

// The server's converter: each older form brings its stored rights up from
// its own version; a 72-byte block comes out in 80 bytes.
TEST_F(ProfilsStockes, FormesAnciennesSurLeConvertisseurReel) {
  AvecConvertisseurReel();
  TypeDroitsKIV d;
  d.Droits1 = EnsembleDePlages({{61, 61}, {135, 135}});
  d.Droits2 = EnsembleDePlages({{80, 81}, {168, 168}});
  // Written by the current routine and then cut to 72 bytes, which gives a block of the older
  // length with known rights in it.
  std::vector<uint8_t> LAncien = EcrireDroitsKIV(d, GA_Modif);
  LAncien.resize(72);
  // Computes the expected bytes by calling the converter directly, so the checks bear on the
  // version each form hands over and not on the details of the conversion.
  const auto LConvertir = [&](uint32_t v) {
    return Nouveau<TConvertisseurDroitProfDeKIV>()->ConvertirDroits(v, LAncien);
  };
  const std::vector<uint8_t> L24 = LConvertir(VersionDroitsKIV(24, 0, 0, 0));
  const std::vector<uint8_t> L22 = LConvertir(VersionDroitsKIV(22, 0, 0, 0));
  ASSERT_EQ(L24.size(), 80u);
  EXPECT_NE(L24, L22);  // 22.0.1 takes 80 and 81 away (no 162); 24.0.0 alone does not
  EXPECT_EQ(LConvertir(VersionDroitsKIV(22, 0, 1, 0)), L22);
  // The extra parentheses are needed: without them the macro would take the comma between the
  // template arguments as the end of its first argument.
  EXPECT_EQ((AutKivLu<TNetAutorisationProfesseurSCOAvant24_0_0,
                      TypeNetAutorisationProfesseurSCOAvant24_0_0>({23, 0, 0, 0}, LAncien)),
            L24);
  EXPECT_EQ((AutKivLu<TNetAutorisationProfesseurSCOAvant23_0_0,
                      TypeNetAutorisationProfesseurSCOAvant23_0_0>({22, 5, 0, 0}, LAncien)),
            L24);
  EXPECT_EQ((AutKivLu<TNetAutorisationProfesseurSCOAvant22_0_1_1,
                      TypeNetAutorisationProfesseurSCOAvant22_0_1_1>({22, 0, 1, 0}, LAncien)),
            L22);
  EXPECT_EQ(
      (AutKivLu<TNetAutorisationProfesseurAvant21_0_0, TypeNetAutorisationProfesseurAvant21_0_0>(
          {20, 0, 0, 0}, LAncien)),
      L22);
}

TEST_F(ProfilsStockes, ProfilsPredefinisSurLeConvertisseurReel) {
  AvecConvertisseurReel();
  TBaseFormesNAEssai b({&DeclarationAutorisationProfesseur()});
  b.Nouvelle();
  TXiAutorisationProfesseur* t = b.Xi()->XiAutorisationProfesseur();
  const TypeAutorisationProfesseur* p1 = t->TrouverArticle(t->GetNumeroAutorisationProfil1());
  const TypeAutorisationProfesseur* p2 = t->TrouverArticle(t->GetNumeroAutorisationProfil2());
  ASSERT_TRUE(p1 && p2);
  TypeDroitsKIV d;
  InitialiserDroitsProfKIV(d);
  // Built from the initial teacher rights with the same writer, so the expected bytes follow if
  // those initial rights change. Both profiles start with identical rights, unlike with the
  // tagging converter.
  const std::vector<uint8_t> LInitiaux = EcrireDroitsKIV(d, GA_Modif);
  EXPECT_EQ(p1->AutKiv, LInitiaux);
  EXPECT_EQ(p2->AutKiv, LInitiaux);
}

// When no converter is registered, the reading neither fails nor empties the rights: the two bytes
// arrive unchanged, with no version behind them.
TEST_F(ProfilsStockes, SansConversionLesOctetsSontGardes) {
  IPtr<IErreur> e;
  VerifierAncien(LireAncien<TNetAutorisationProfesseurSCOAvant24_0_0>(
                     {23, 0, 0, 0}, Ancien<TypeNetAutorisationProfesseurSCOAvant24_0_0>(), e),
                 {1, 2});
}

TEST_F(ProfilsStockes, OrigineHorsLimitesSignalee) {
  TBaseFormesScoEssai b({&DeclarationAutorisationProfesseur()});
  b.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  auto* f = b.Forme<TNetAutorisationProfesseur>(u"AUTORISATIONPROFESSEUR");
  ASSERT_NE(f, nullptr);
  TypeNetAutorisationProfesseur s;
  // The low byte is 2, the value of the second profile. Were the Cardinal cut to a byte before the
  // check, the record would pass for a predefined profile; it must read as a user's, with an
  // error.
  s.OrigineCreation = 0x102;
  TypeAutorisationProfesseur m;
  IPtr<IErreur> e;
  f->ConvertirDepuisNet(s, m, e, 0);
  EXPECT_EQ(m.OrigineCreation, OCAPr_Utilisateur);
  EXPECT_TRUE(Contient(e, "OrigineCreation")) << ArbreErreurs(e);
  // Written back as a Cardinal.
  m.OrigineCreation = OCAPr_Pre_Profil2;
  TypeNetAutorisationProfesseur w;
  f->ConvertirVersNet(m, w, e, 1, 0);
  // The origin takes a byte's worth of values in memory but is stored as a Cardinal, here simply
  // 2.
  EXPECT_EQ(w.OrigineCreation, 2u);
}

TEST_F(ProfilsStockes, DeuxProfilsPredefinis) {
  AvecConversion();
  TBaseFormesNAEssai b({&DeclarationAutorisationProfesseur()});
  b.Nouvelle();
  TXiAutorisationProfesseur* t = b.Xi()->XiAutorisationProfesseur();
  const TypeAutorisationProfesseur* p1 = t->TrouverArticle(t->GetNumeroAutorisationProfil1());
  const TypeAutorisationProfesseur* p2 = t->TrouverArticle(t->GetNumeroAutorisationProfil2());
  ASSERT_TRUE(p1 && p2);
  EXPECT_EQ(p1->Libelle, u"Profil 1");
  EXPECT_EQ(p2->Libelle, u"Profil 2");
  // The rights come from the converter's defaults, asked for with the origin of each profile; the
  // second byte shows that the two requests were not mixed up.
  EXPECT_EQ(p1->AutKiv, (std::vector<uint8_t>{0xD0, 1}));
  EXPECT_EQ(p2->AutKiv, (std::vector<uint8_t>{0xD0, 2}));
  EXPECT_TRUE(p2->AutModeEnseignant.AccesServiceAutreProfs);
  EXPECT_TRUE(p2->AutModeEnseignant.AccesToutBulletin);
  EXPECT_FALSE(p2->AutModeEnseignant.MasquerAppreciation);
  TypeAutorisationProfPrincipal LPP;
  // The reference values come from the table class itself. A few of them are checked by name
  // first, so that the comparison below cannot succeed on two records that are both blank.
  TXiAutorisationProfesseur::AutorisationProfPrincipalParDefaut(LPP);
  EXPECT_TRUE(LPP.SaisieAppGenerale && LPP.AccesModeConseilDeClasse && !LPP.ModifAppAutresProfs);
  // The principal teacher's rights appear in three places of a profile, and the three must carry
  // the same initial values.
  for (const TypeAutorisationProfPrincipal* pp :
       {&p2->AutTulvanex.AutProfPrincipal, &p2->AutModeEnseignant.AutProfPrincipal,
        &p2->AutInternet.AutProfPrincipal})
    EXPECT_TRUE(MemesDroitsPP(*pp, LPP));
  for (uint32_t n : {t->GetNumeroAutorisationProfil1(), t->GetNumeroAutorisationProfil2()}) {
    EXPECT_FALSE(t->PeutModifier(n));
    EXPECT_FALSE(t->PeutSupprimer(n));
  }
}

// Claiming a profile by its label happens even when only a look-up is asked for, and it modifies
// the record through the service. Levels, by contrast, are left alone by a look-up.
TEST_F(ProfilsStockes, ProfilDUnUtilisateurPrendLaCleEnRechercheSeule) {
  TBaseFormesNAEssai b({&DeclarationAutorisationProfesseur()});
  TXiAutorisationProfesseur* t = b.Xi()->XiAutorisationProfesseur();
  TypeAutorisationProfesseur p;
  t->ValeursParDefaut(p);
  p.Libelle = u"Profil 1";
  const uint32_t LProfil = t->CreerArticle(p);
  DeclarationAutorisationProfesseur().Createur(b.Xi())->CreerArticlesInitiaux(true);
  EXPECT_EQ(t->GetNumeroAutorisationProfil1(), LProfil);
  // No record bears the second label, and a look-up does not create one, so its slot stays at 0.
  EXPECT_EQ(t->GetNumeroAutorisationProfil2(), 0u);
  // One call, with the modification's keyword: the user's profile was adapted and nothing was
  // created.
  EXPECT_EQ(b.Journal.Appels, (std::vector<std::string>{"ProfilModifie Profil 1"}));
}

TEST_F(ProfilsStockes, ServiceEnEchecAvale) {
  TBaseFormesNAEssai b({&DeclarationAutorisationProfesseur()});
  b.Journal.Echecs = {"Profil"};
  DeclarationAutorisationProfesseur().Createur(b.Xi())->CreerArticlesInitiaux(false);
  // The two creations were both tried, so the failure of the first did not prevent the second, and
  // no exception reached the test.
  EXPECT_EQ(b.Journal.Appels.size(), 2u);
  EXPECT_EQ(b.Xi()->XiAutorisationProfesseur()->NbArticles(), 0);
}

// --- A whole base of these tables written and read back.

TEST(BaseNiveauxAlternances, EcriteEtRelue) {
  TListeDeclarationsTables LDeclarations;
  AjouterDeclarationsNiveauxAlternances(LDeclarations);
  TBaseFormesNAEssai b(LDeclarations);
  b.Nouvelle();
  // Not const like the other two sections, because its end is cut off further down to test a
  // truncated reading.
  std::vector<uint8_t> LSection = b.EcrireSection(u"ALTERNANCE");
  const std::vector<uint8_t> LNiveaux = b.EcrireSection(u"NIVEAU");
  const std::vector<uint8_t> LProfils = b.EcrireSection(u"AUTORISATIONPROFESSEUR");
  TBaseFormesNAEssai r(LDeclarations);
  // Set up through Instancier where b went through Nouvelle, so the counts checked below reflect
  // what LireSection brought in. Levels would not stay at 10 if read on top of initial ones.
  r.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  // LireSection answers with a message, and an empty one means success.
  EXPECT_EQ(r.LireSection(u"ALTERNANCE", LSection.data(), LSection.size()), u"");
  EXPECT_EQ(r.LireSection(u"NIVEAU", LNiveaux.data(), LNiveaux.size()), u"");
  EXPECT_EQ(r.LireSection(u"AUTORISATIONPROFESSEUR", LProfils.data(), LProfils.size()), u"");
  EXPECT_EQ(r.Xi()->XiAlternance()->NbArticles(), b.Xi()->XiAlternance()->NbArticles());
  EXPECT_EQ(r.Xi()->XiNiveau()->NbArticles(), 10);
  // Ranks start at 1, unlike the indexes of a vector. The profile of a given number is then read
  // from both bases, so the test also requires that numbers survive the round trip.
  for (int32_t i = 1; i <= b.Xi()->XiAutorisationProfesseur()->NbArticles(); ++i) {
    const uint32_t n = b.Xi()->XiAutorisationProfesseur()->NumeroDeRang(i);
    TypeAutorisationProfesseur x, y;
    b.Xi()->XiAutorisationProfesseur()->Lire(n, x);
    r.Xi()->XiAutorisationProfesseur()->Lire(n, y);
    EXPECT_EQ(x.Libelle, y.Libelle);
    EXPECT_EQ(x.OrigineCreation, y.OrigineCreation);
    EXPECT_TRUE(
        MemesDroitsPP(x.AutModeEnseignant.AutProfPrincipal, y.AutModeEnseignant.AutProfPrincipal));
  }
  // A truncated section is a clear error, nothing more.
  LSection.resize(LSection.size() - 3);
  // A separate base, so that the records already read into r play no part in the failure.
  TBaseFormesNAEssai t(LDeclarations);
  t.Instancier(TNetBaseFormesSco::VersionProgrammeSco(), PCV_NEBRIX);
  EXPECT_NE(t.LireSection(u"ALTERNANCE", LSection.data(), LSection.size()), u"");
}

class FichierNiveauxAlternances : public DossierEssai {};

// The same round trip through a real file, for the two products in turn and on the same path, so
// the second pass overwrites the first. The number of articles per table is noted before writing
// and compared after reading.
TEST_F(FichierNiveauxAlternances, BaseEntiereEcriteEtRelue) {
  TListeDeclarationsTables LDeclarations;
  AjouterDeclarationsNiveauxAlternances(LDeclarations);
  const UString LFichier = CheminU("na.nbe");
  for (TypeProduitCorvalis LProduit : {PCV_NEBRIX, PCV_MALVERO}) {
    SCOPED_TRACE(int(LProduit));
    TFichiersScoEssai LFichiers(TypeVersion{24, 0, 5, 20}, LProduit);
    std::vector<int32_t> LNombres;
    {
      // The writing base is confined to this block and is gone before the file is read, so the
      // second base can only get its records from the file.
      TBaseFormesNAEssai b(LDeclarations);
      b.Nouvelle();
      for (const TDeclarationTableStockee* d : LDeclarations) {
        TNetXi* f = b.Net->GetNetTableParNom(d->Nom);
        // -1 stands for a table without a form or without a memory table for this product. It is
        // recorded and compared like a number, so a table absent on one side and present on the
        // other fails the test.
        LNombres.push_back(f && f->GetTable() ? f->GetTable()->NbArticles() : -1);
      }
      const IPtr<IErreur> e = b.Ecrire(LFichier);
      ASSERT_FALSE(e) << ArbreErreurs(e);
    }
    TBaseFormesNAEssai b(LDeclarations);
    const IPtr<IErreur> e = b.Lire(LFichier);
    EXPECT_FALSE(e) << ArbreErreurs(e);
    // LNombres was filled in the order of the declarations, so the same index names the same table
    // on both sides.
    for (size_t i = 0; i < LDeclarations.size(); ++i) {
      SCOPED_TRACE(VersUtf8(LDeclarations[i]->Nom));
      TNetXi* f = b.Net->GetNetTableParNom(LDeclarations[i]->Nom);
      EXPECT_EQ(f && f->GetTable() ? f->GetTable()->NbArticles() : -1, LNombres[i]);
    }
    // Nothing was created again: every initial record was read.
    EXPECT_TRUE(b.Journal.Appels.empty()) << b.Journal.Appels.front();
    // The standard slots are filled again by the reading itself. Article counts alone would not
    // show a record that was read but no longer recognised as predefined.
    EXPECT_NE(b.Xi()->XiModalite()->NumeroModaliteCG(), 0u);
    EXPECT_NE(b.Xi()->XiAlternance()->GetNumeroStd(OCA_Pre_Q2), 0u);
  }
}

}  // namespace formes_niveaux_alternances
}  // namespace tessaron
