// The school list's school-life, people and settings routines, run one by
// one on a small school base against services of the tests' own that
// change the tables directly and journal each call.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_GestionRessourcesDEleve.h"
#include "school/interfaces/life/ServiceSco_InternetEvenement.h"
#include "school/interfaces/life/ServiceSco_RelationRessourceEleveSco.h"
#include "school/interfaces/people/ServiceSco_Authentifiant.h"
#include "school/interfaces/people/ServiceSco_AutorisationProfesseur.h"
#include "school/interfaces/people/ServiceSco_Coordonnees.h"
#include "school/interfaces/people/ServiceSco_Professeur.h"
#include "school/interfaces/people/ServiceSco_RelationClassePP.h"
#include "school/interfaces/people/ServiceSco_RelationPersonnelRessource.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"

namespace tessaron {
namespace patcheurs_vie_scolaire_essai {

// What the services were asked; the calls in Echecs raise.
struct TJournal {
  // In call order. Tests compare the whole vector, so an extra, missing or misplaced call shows.
  std::vector<std::string> Appels;
  // Holds complete call texts, arguments included, exactly as Noter receives them. One call can
  // thus be refused while the same method succeeds for another row.
  std::set<std::string> Echecs;
  // Login texts that a write refuses as already used; every write fails
  // when ToujoursRefuser.
  std::set<std::string> LoginsPris;
  bool ToujoursRefuser = false;
  // Notes before raising, so a refused call appears in the journal as well.
  void Noter(const std::string& AAppel) {
    Appels.push_back(AAppel);
    if (Echecs.contains(AAppel)) throw Exception(u"refusé");
  }
};

// std::to_string writes six decimals, so the trailing zeros go and then a bare point: 45000 gives
// "45000.000000", "45000." and "45000", while 0.5 stays "0.5". The point stops the stripping,
// which keeps the zeros of whole numbers.
std::string N(double ANombre) {
  std::string s = std::to_string(ANombre);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}
// Numbers joined by commas without a space: 3 and 5 give "3,5", and no number gives an empty text.
std::string Liste(std::span<const uint32_t> ANumeros) {
  std::string s;
  for (uint32_t n : ANumeros) s += (s.empty() ? "" : ",") + std::to_string(n);
  return s;
}

class TServiceEssaiVS : public TObjetInterfacable {
 public:
  TS_CLASSE(TServiceEssaiVS, TObjetInterfacable)
  TServiceEssaiVS(TBaseXiSco* ABase, TJournal* AJournal)
      : TObjetInterfacable(true), B(ABase), J(AJournal) {}

 protected:
  // Neither pointer is owned: both lead to members of the fixture.
  TBaseXiSco* B;
  TJournal* J;
};

// One object answers for ten interfaces. An operation that is not overridden here keeps the
// behaviour of its TNonApplicable base. An override serves every base that declares the same
// signature, so two interfaces that share one cannot be told apart in the journal; contact details
// and establishments have classes of their own for that reason. The using lines bring in overloads
// that the declarations below would otherwise hide.
class TServicesVieScolaireEssai : public TServiceEssaiVS,
                                  public TNonApplicable_IServiceAuthentifiant,
                                  public TNonApplicable_IServiceAutorisationProfesseur,
                                  public TNonApplicable_IServiceEleve,
                                  public TNonApplicable_IServiceGestionRessourcesDeleve,
                                  public TNonApplicable_IServiceInternetEvenement,
                                  public virtual TNonApplicable_IServiceParametresConfiguration,
                                  public TNonApplicable_IServiceProfesseur,
                                  public TNonApplicable_IServiceRelationClassePP,
                                  public TNonApplicable_IServiceRelationPersonnelRessource,
                                  public TNonApplicable_IServiceRelationRessourceEleveSco {
 public:
  TS_CLASSE(TServicesVieScolaireEssai, TServiceEssaiVS)
  TS_INTERFACES(IServiceAuthentifiant, IServiceAutorisationProfesseur, IServiceEleve,
                IServiceGestionRessourcesDeleve, IServiceInternetEvenement,
                IServiceParametresConfiguration, IServiceProfesseur, IServiceRelationClassePP,
                IServiceRelationPersonnelRessource, IServiceRelationRessourceEleveSco)
  using TServiceEssaiVS::TServiceEssaiVS;
  // The teachers' own whole-record operations stay those of their placeholder.
  using TNonApplicable_IServiceAuthentifiant::Creer;
  using TNonApplicable_IServiceAutorisationProfesseur::CreerSurModele;
  using TNonApplicable_IServiceEleve::Creer;
  using TNonApplicable_IServiceInternetEvenement::Creer;
  using TNonApplicable_IServiceProfesseur::Creer;
  using TNonApplicable_IServiceProfesseur::CreerSurModele;
  using TNonApplicable_IServiceProfesseur::ModifierSurModele;
  using TNonApplicable_IServiceProfesseur::Supprimer;
  using TNonApplicable_IServiceProfesseur::SupprimerTableau;
  using TNonApplicable_IServiceProfesseur::SupprimerTous;
  using TNonApplicable_IServiceRelationRessourceEleveSco::Modifier;

  // Logins: the record written unless its text is taken.
  void Modifier(uint32_t n, TypeAuthentifiant& r, bool) override {
    // The login is compared and journalled in clear text, which lets a test follow each renamed
    // attempt.
    const std::string LTexte = VersUtf8(r.Login.GetEnClair());
    // Written to the journal directly, not through Noter: Echecs has no effect here, and refusals
    // come from LoginsPris or ToujoursRefuser.
    J->Appels.push_back("Authentifiant.Modifier " + std::to_string(n) + " " + LTexte);
    // Raised before the table is touched, so a refused login keeps its stored text and kinds.
    if (J->ToujoursRefuser || J->LoginsPris.contains(LTexte))
      throw Exception(u"identifiant déjà utilisé");
    B->XiAuthentifiant()->Modifier(n, r);
  }
  void ModifierSurModele(uint32_t n, TypeAutorisationProfesseur& r) override {
    // A refusal raised here leaves the profile as it was, because the write comes after it.
    J->Noter("Profil.ModifierSurModele " + std::to_string(n));
    B->XiAutorisationProfesseur()->Modifier(n, r);
  }
  IPtr<IResultat> ModifierOptionsDeconnexionAutomatiqueTableau(
      std::span<const uint32_t>, bool, uint32_t, const TypeOptionOperationTableau&) override {
    // Neither journalled nor written, here and in the other table operations that just return
    // null: a call to them would leave no trace for a test.
    return nullptr;
  }
  IPtr<IResultat> ModifierExamenScolaireTableau(std::span<const uint32_t>, uint32_t,
                                                const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void ModifierSurModele(uint32_t n, TypeEleve& e, bool ARestaurer, bool, bool, bool,
                         bool) override {
    // The ARestaurer flag shows as a suffix, so the expected texts also check that the routine
    // asked for it. The other flags are not journalled.
    J->Noter("Eleve.ModifierSurModele " + std::to_string(n) + (ARestaurer ? " restaurer" : ""));
    B->XiEleve()->Modifier(n, e);
  }
  void Supprimer(uint32_t n, bool) override {
    J->Noter("Eleve.Supprimer " + std::to_string(n));
    B->XiEleve()->Supprimer(n);
  }
  void ModifierEmailAutorise(uint32_t n, bool v) override {
    // Noted without changing the pupil's row; the flag prints as 0 or 1.
    J->Noter("Eleve.ModifierEmailAutorise " + std::to_string(n) + " " + std::to_string(v));
  }
  IPtr<IResultat> SupprimerTous(bool, bool, const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void Supprimer(uint32_t n) override {  // staff assignments
    // The text names no service. It is the same as for an establishment's deletion, so a test that
    // uses both has to clear the journal between them. The row itself stays.
    J->Noter("Supprimer " + std::to_string(n));
  }
  void Creer(uint32_t, const TypeGenreRessource&, uint32_t, uint32_t& ACree) override { ACree = 0; }
  void EnleverLEleveDeLaPartieEntreLesDates(uint32_t e, uint32_t p, TDateTime d, TDateTime f,
                                            bool a, bool b) override {
    // The two flags are printed together without a space: false then true gives "01". No relation
    // is changed, so the rows a routine asked to cut are still there afterwards.
    J->Noter("Enlever partie " + std::to_string(e) + " " + std::to_string(p) + " " + N(d) + " " +
             N(f) + " " + std::to_string(a) + std::to_string(b));
  }
  void EnleverLEleveDuGroupeEntreLesDates(uint32_t e, uint32_t g, TDateTime d, TDateTime f, bool a,
                                          bool b) override {
    // Same text layout as for parts, with "groupe" in place of "partie", which lets one test build
    // the expected lines for both.
    J->Noter("Enlever groupe " + std::to_string(e) + " " + std::to_string(g) + " " + N(d) + " " +
             N(f) + " " + std::to_string(a) + std::to_string(b));
  }
  void CreerSurModele(TypeInternetEvenement& e, uint32_t& ACree) override {
    // The event is noted by the number of its agenda resource, then really created, so that a test
    // can read the row back from the table.
    J->Noter("Evenement.CreerSurModele " + std::to_string(e.NumeroRessourceAgenda));
    ACree = B->XiInternetEvenement()->CreerArticle(e);
  }
  void ModifierTailleMaxDocJointEtablissement(int32_t v) override {
    J->Noter("Configuration.ModifierTailleMaxDocJointEtablissement " + std::to_string(v));
  }
  void ModifierNumeroInsee(uint32_t n, const UString& v) override {
    J->Noter("Professeur.ModifierNumeroInsee " + std::to_string(n) + " " + VersUtf8(v));
  }
  IPtr<IResultat> ModifierFonctionProfTableau(std::span<const uint32_t>, uint32_t,
                                              const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void ModifierMotDePasseTulvanex(uint32_t n, const TypeMotDePasseChiffre&, bool) override {
    // The password is left out of the journal; the teacher's number is enough to recognise the
    // call.
    J->Noter("Professeur.ModifierMotDePasseTulvanex " + std::to_string(n));
  }
  // Main teachers: each relation deleted unless its deletion is refused.
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ARelations,
                                   const TypeOptionOperationTableau&) override {
    // The batch makes one journal line, whatever happens to each relation in it.
    J->Appels.push_back("RelationClassePP.SupprimerTableau " + Liste(ARelations));
    // A refusal is set per relation, as "RelationClassePP 5" for number 5, and does not stop the
    // others. Nothing is raised and the result is null, so the caller can learn of it from the
    // rows that remain and from nothing else.
    for (uint32_t n : ARelations)
      if (!J->Echecs.contains("RelationClassePP " + std::to_string(n)))
        B->XiRelationClassePP()->DoSupprimer(n);
    return nullptr;
  }
  void Creer(uint32_t, uint32_t, uint32_t& c) override { c = 0; }
  IPtr<IResultat> DetruireTableau(std::span<const uint32_t> ARelations,
                                  const TypeOptionOperationTableau&) override {
    J->Appels.push_back("RelationRessourceEleve.DetruireTableau " + Liste(ARelations));
    // A batch may hold the same number twice, as the test on class relations expects. The check
    // keeps the second occurrence from deleting a row that is already gone.
    for (uint32_t n : ARelations)
      if (B->XiRelationRessourceEleve()->ArticleExiste(n))
        B->XiRelationRessourceEleve()->DoSupprimer(n);
    return nullptr;
  }
};

// Contact details (their setters share names with the pupils').
class TServiceCoordonneesEssaiVS : public TServiceEssaiVS,
                                   public TNonApplicable_IServiceCoordonnees {
 public:
  TS_CLASSE(TServiceCoordonneesEssaiVS, TServiceEssaiVS)
  TS_INTERFACES(IServiceCoordonnees)
  using TServiceEssaiVS::TServiceEssaiVS;
  // These setters note the call and leave the contact row alone, so the tests judge what a routine
  // asked for and not a stored result.
  void ModifierSMSAutorise(uint32_t n, bool v) override {
    J->Noter("Coordonnees.ModifierSMSAutorise " + std::to_string(n) + " " + std::to_string(v));
  }
  void ModifierEmailAutorise(uint32_t n, bool v) override {
    J->Noter("Coordonnees.ModifierEmailAutorise " + std::to_string(n) + " " + std::to_string(v));
  }
  void ModifierTelephonePortable(uint32_t n, const TypeTelephonePortable& t) override {
    // Dial code and number are separated by a space and the number is kept as received, inner
    // spaces included: "+262 0692 12 34 56".
    J->Noter("Coordonnees.ModifierTelephonePortable " + std::to_string(n) + " " +
             VersUtf8(t.Indicatif) + " " + VersUtf8(t.Numero));
  }
  void ModifierSurModele(uint32_t n, TypeCoordonnees&) override {
    J->Noter("Coordonnees.ModifierSurModele " + std::to_string(n));
  }
};

// Makes a service reachable under one interface identifier. Invoquer does nothing, so calls get to
// the test objects through the service set on the proxy and not through serialised requests.
class TProxyVieScolaireEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyVieScolaireEssai, TProxyServiceInvocable)
  explicit TProxyVieScolaireEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// A line and its children, each child in braces; Lignes applies it to each line under the root.
std::string ArbreDe(IResultat* AResultat) {
  std::string s = VersUtf8(AResultat->GetMessage());
  for (const auto& r : AResultat->GetResultats()) s += "{" + ArbreDe(r.get()) + "}";
  return s;
}

// Establishments: the deletion noted as the staff assignments' is.
class TServiceEtablissementEssaiVS : public TServiceEssaiVS,
                                     public TNonApplicable_IServiceEtablissement {
 public:
  TS_CLASSE(TServiceEtablissementEssaiVS, TServiceEssaiVS)
  TS_INTERFACES(IServiceEtablissement)
  using TServiceEssaiVS::TServiceEssaiVS;
  void Supprimer(uint32_t n) override { J->Noter("Supprimer " + std::to_string(n)); }
};

class PatcheursVieScolaire : public ::testing::Test {
 protected:
  PatcheursVieScolaire() {
    // Shared by the ten proxies below, which keep it alive after this local pointer is gone.
    auto s = Nouveau<TServicesVieScolaireEssai>(&*Base, &Journal);
    for (const TGUID& g :
         {IServiceAuthentifiant::IID, IServiceAutorisationProfesseur::IID, IServiceEleve::IID,
          IServiceGestionRessourcesDeleve::IID, IServiceInternetEvenement::IID,
          IServiceParametresConfiguration::IID, IServiceProfesseur::IID,
          IServiceRelationClassePP::IID, IServiceRelationPersonnelRessource::IID,
          IServiceRelationRessourceEleveSco::IID}) {
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyVieScolaireEssai>(g);
      // The object has many interface bases, so the conversion goes through a named one instead of
      // leaving the compiler several paths to IInterface. The same pointer is set whichever
      // identifier the proxy carries.
      p->SetService(IPtr<IInterface>(static_cast<IServiceEleve*>(s.get())));
      Proxies.AjouterProxy(p);
    }
    // An object apart from the one above, because it overrides the same Supprimer signature.
    IPtr<IProxyServiceInvocable> et = Nouveau<TProxyVieScolaireEssai>(IServiceEtablissement::IID);
    et->SetService(IPtr<IInterface>(Nouveau<TServiceEtablissementEssaiVS>(&*Base, &Journal)));
    Proxies.AjouterProxy(et);
    IPtr<IProxyServiceInvocable> c = Nouveau<TProxyVieScolaireEssai>(IServiceCoordonnees::IID);
    c->SetService(IPtr<IInterface>(Nouveau<TServiceCoordonneesEssaiVS>(&*Base, &Journal)));
    Proxies.AjouterProxy(c);
    // The base receives the address of a member of this fixture, which is why the destructor has
    // to take it back.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    // The protected rows that a new base's initial records give.
    TypeProfesseur t;
    Base->XiProfesseur()->ValeursParDefaut(t);
    // Creates the row, then tells the table which number stands for the empty teacher. The class,
    // part and group below follow the same pattern, and the tests that rely on these numbers first
    // assert that they are not 0.
    Base->XiProfesseur()->SetNumeroProfesseurVide(Brut(Base->XiProfesseur(), t));
    TypeClasse k;
    Base->XiClasse()->ValeursParDefaut(k);
    k.Nom = u"BIDON";
    Base->XiClasse()->SetNumeroClasseVide(Brut(Base->XiClasse(), k));
    TypePartieDeClasse d;
    Base->XiPartieDeClasse()->ValeursParDefaut(d);
    d.Nom = u"vide";
    Base->XiPartieDeClasse()->SetNumeroPartieVide(Brut(Base->XiPartieDeClasse(), d));
    TypeGroupe g;
    Base->XiGroupe()->ValeursParDefaut(g);
    // Both name fields are filled, as a group has one for each of the two programs.
    g.NomKIV = g.NomMALVERO = u"vide";
    Base->XiGroupe()->SetNumeroGroupeVide(Brut(Base->XiGroupe(), g));
    Patcheurs =
        Nouveau<TListePatcheursNetBaseNebrix>(&*Base, PCV_MALVERO, TypeVersion{24, 0, 5, 20});
  }
  // Runs before the members are destroyed. Proxies goes before Base, so without this the base
  // would for a moment hold the address of a dead list.
  ~PatcheursVieScolaire() override { TSetupBaseXi::SetListeProxies(&*Base, nullptr); }

  // A row written without the table's checks (references to nothing
  // included), with an Ident of its own.
  template <class X, class T>
  uint32_t Brut(X* AXi, T r) {
    // The record is taken by value, so the caller's copy keeps its own Ident and can be written
    // again: two calls with the same record give two rows with different Idents.
    r.Ident = ++FIdent;
    return AXi->DoCreer(&r);
  }
  // Raised before use, so the first row gets 100001.
  uint32_t FIdent = 100000;

  // Runs one routine as the list runs it: counters at 0; the report
  // starts empty.
  void Lancer(void (TCustomListePatcheursNetBaseNebrix::*ARoutine)()) {
    // Several tests run more than one routine on the same list; without the reset the totals in a
    // summary line would include the previous run.
    Patcheurs->NbCorriges = 0;
    Patcheurs->NbNonCorriges = 0;
    // Erreurs() gives access to the pointer itself, so this drops the old report and Lignes shows
    // the latest routine alone.
    Patcheurs->Erreurs() = nullptr;
    ((*Patcheurs).*ARoutine)();
  }
  using L = TCustomListePatcheursNetBaseNebrix;

  // The report lines the routines wrote, under the list's root.
  std::vector<std::string> Lignes() {
    std::vector<std::string> r;
    // A routine that wrote nothing leaves the pointer null, which gives an empty vector. The
    // root's own message is not part of the result.
    if (!Patcheurs->Erreurs()) return r;
    for (const auto& e : Patcheurs->Erreurs()->GetResultats()) r.push_back(ArbreDe(e.get()));
    return r;
  }

  // Written through Brut with the names exactly as given, so that blanks and empty names reach the
  // table.
  uint32_t Eleve(const char16_t* ANom, const char16_t* APrenom) {
    TypeEleve e;
    Base->XiEleve()->ValeursParDefaut(e);
    e.Nom = ANom;
    e.Prenom = APrenom;
    return Brut(Base->XiEleve(), e);
  }
  // Accepts what a coherent base would not hold: number 0 for the resource or the pupil, an end
  // before the start, dates outside the year.
  uint32_t Relation(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve, double ADebut,
                    double AFin) {
    TypeRelationRessourceEleve r;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    r.DateDebut = ADebut;
    r.DateFin = AFin;
    return Brut(Base->XiRelationRessourceEleve(), r);
  }
  // Returns the number to put in one of a person's login fields. The kinds are free, so a test can
  // store a login that does not suit the field pointing to it.
  uint32_t Login(const char16_t* ATexte, TypeGenreAuthentifiant AGenre,
                 TypeGenreConnexion AConnexion) {
    TypeAuthentifiant a;
    Base->XiAuthentifiant()->ValeursParDefaut(a);
    a.Login.SetEnClair(ATexte);
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = AConnexion;
    return Base->XiAuthentifiant()->CreerArticle(a);
  }
  // The permissions are given separately from the number and the address, which allows rows where
  // they contradict each other.
  uint32_t Coordonnees(const char16_t* AIndicatif, const char16_t* ANumero, bool ASms,
                       const char16_t* AEmail, bool AEmailAutorise) {
    TypeCoordonnees c;
    Base->XiCoordonnees()->ValeursParDefaut(c);
    c.TelephonePortable = {AIndicatif, ANumero};
    c.SMSAutorise = ASms;
    c.Email = AEmail;
    c.EmailAutorise = AEmailAutorise;
    return Base->XiCoordonnees()->CreerArticle(c);
  }
  uint32_t Profil(const std::function<void(TypeAutorisationProfesseur&)>& ARegler) {
    TypeAutorisationProfesseur p;
    Base->XiAutorisationProfesseur()->ValeursParDefaut(p);
    // The letter comes from the number of profiles already stored: none gives "Profil A", two give
    // "Profil C". Each creation raises that number, so successive profiles have different labels.
    p.Libelle =
        u"Profil " + UString(1, char16_t(u'A' + Base->XiAutorisationProfesseur()->NbArticles()));
    // Applied after the default values and the label, so the caller's settings prevail.
    ARegler(p);
    return Base->XiAutorisationProfesseur()->CreerArticle(p);
  }

  // Base comes first and Patcheurs last. Members are destroyed in reverse order, so the fixture
  // drops its list before the proxies, the journal and the base.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  TJournal Journal;
  IPtr<TListePatcheursNetBaseNebrix> Patcheurs;
};

// --- Main teachers, pupils' names, memberships

TEST_F(PatcheursVieScolaire, ProfsPrincipauxDuProfesseurVide) {
  // The fixture's empty teacher. With 0 here the relations below would point to nobody and the
  // test would check something else.
  const uint32_t LVide = Base->XiProfesseur()->NumeroProfesseurVide();
  ASSERT_NE(LVide, 0u);
  std::vector<uint32_t> LRelations;
  for (uint32_t c : {11u, 12u, 13u}) {
    TypeRelationClassePP r;
    r.NumeroClasse = c;
    r.NumeroProfesseur = LVide;
    // Brut is needed because the test creates no classes 11, 12 and 13.
    LRelations.push_back(Brut(Base->XiRelationClassePP(), r));
  }
  // The middle relation resists: of three rows two disappear and one stays, which gives the totals
  // 2 and 1 of the summary line.
  Journal.Echecs.insert("RelationClassePP " + std::to_string(LRelations[1]));
  Lancer(&L::SupprimerProfsPrincipauxVides);
  EXPECT_EQ(Lignes(), std::vector<std::string>{
                          "Erreurs de profs principaux détectés - (2 corrigées, 1 non corrigées)"});
  EXPECT_EQ(Journal.Appels,
            std::vector<std::string>{"RelationClassePP.SupprimerTableau " + Liste(LRelations)});
}

TEST_F(PatcheursVieScolaire, BlancsDesNomsEtElevesSansNom) {
  // The blanks that matter are those before Nom and after Prenom. Pupil b has them on the opposite
  // sides and must be neither changed nor journalled.
  const uint32_t a = Eleve(u" Dupont", u"Jean ");  // both trimmed
  const uint32_t b = Eleve(u"Martin ", u" Paul");  // left in place
  // An empty Nom leads to deletion, whatever Prenom holds.
  const uint32_t c = Eleve(u"", u"Anonyme");
  // A leading tab counts as a blank as much as a space does.
  const uint32_t d = Eleve(u"\tDurand", u"Luc");
  Lancer(&L::SupprimerBlancsNomsEleves);
  EXPECT_EQ(VersUtf8(Base->XiEleve()->Article(a).Nom), "Dupont");
  EXPECT_EQ(VersUtf8(Base->XiEleve()->Article(a).Prenom), "Jean");
  EXPECT_EQ(VersUtf8(Base->XiEleve()->Article(b).Nom), "Martin ");
  EXPECT_EQ(VersUtf8(Base->XiEleve()->Article(b).Prenom), " Paul");
  EXPECT_EQ(VersUtf8(Base->XiEleve()->Article(d).Nom), "Durand");
  EXPECT_FALSE(Base->XiEleve()->ArticleExiste(c));
  // Changes come first, in the order of creation, and deletions after them: c was created before d
  // but is handled last. The total of 3 adds two changes and one deletion.
  const std::vector<std::string> LAttendus = {
      "Eleve.ModifierSurModele " + std::to_string(a) + " restaurer",
      "Eleve.ModifierSurModele " + std::to_string(d) + " restaurer",
      "Eleve.Supprimer " + std::to_string(c)};
  EXPECT_EQ(Journal.Appels, LAttendus);
  EXPECT_EQ(Lignes(),
            std::vector<std::string>{"Elèves avec des blancs - (3 corrigées, 0 non corrigées)"});
}

TEST_F(PatcheursVieScolaire, RelationsDeClasseIncoherentes) {
  const uint32_t e = Eleve(u"A", u"B");
  // Wrong on two counts: resource 0, and an end (44000) before its start (45000).
  const uint32_t LDeuxFois = Relation(TypeGenreRessource::Classe, 0, e, 45000, 44000);
  // Wrong on one count, the pupil 0; its resource and its dates raise nothing.
  const uint32_t LSansEleve = Relation(TypeGenreRessource::Classe, 7, 0, 44000, 45000);
  Relation(TypeGenreRessource::Classe, 7, e, 44000, 45000);  // coherent
  Relation(TypeGenreRessource::Groupe, 0, e, 44000, 45000);  // another kind
  Lancer(&L::SupprimerRelationsClasseIncoherentes);
  // Counts the faults found and not the rows: two relations give 3, as the first is found twice.
  EXPECT_EQ(Lignes(), std::vector<std::string>{"3 RelationsRessourceEleve (classe) incohérentes"});
  // LDeuxFois comes back after LSansEleve, so the relations without a resource or pupil are
  // gathered first and the inverted dates in a second pass over the table.
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{
                                "RelationRessourceEleve.DetruireTableau " +
                                Liste(std::vector<uint32_t>{LDeuxFois, LSansEleve, LDeuxFois})});
}

TEST_F(PatcheursVieScolaire, RelationsDePartiesEtDeGroupes) {
  // What differs between parts and groups: the kind, the routine, the protected row and the texts.
  // The steps and expected calls are otherwise the same.
  struct TCas {
    TypeGenreRessource Genre;
    void (TCustomListePatcheursNetBaseNebrix::*Routine)();
    uint32_t Vide;
    std::string Nom, Incoherentes, Bornes;
  };
  const TCas LCas[] = {
      {TypeGenreRessource::PartieDivision, &L::CorrigerRelationsPartiesEleves,
       Base->XiPartieDeClasse()->NumeroPartieVide(), "partie",
       "1 RelationsRessourceEleve (partie) incohérentes",
       "3 Bornes RelationsRessourceEleve (parties) incohérentes"},
      {TypeGenreRessource::Groupe, &L::CorrigerRelationsGroupesEleves,
       Base->XiGroupe()->NumeroGroupeVide(), "groupe",
       "1 RelationsRessourceEleve (groupe) incohérentes",
       "3 Bornes RelationsGroupeEleve (groupe) incohérentes"},
  };
  // First and last dates of the school year; the relations below are placed relative to them, so
  // the test does not depend on the actual year.
  const double p = Base->ParametresAnnee()->GetPremiereDate(),
               d = Base->ParametresAnnee()->GetDerniereDate();
  const uint32_t e = Eleve(u"A", u"B");
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    ASSERT_NE(c.Vide, 0u);
    // The rows of the first case remain in the table during the second. They are of the other
    // kind, so they must not show in its calls or its totals.
    Journal.Appels.clear();
    // Full-year dates, so the protected empty row is the one thing wrong with this relation.
    const uint32_t LDuVide = Relation(c.Genre, c.Vide, e, p, d);
    Relation(c.Genre, 21, e, p - 30, p + 30);       // reaches before the year
    Relation(c.Genre, 22, e, p + 1, CDateSansFin);  // reaches past it, up to the latest date
    // Starts ten days after it ends. Both dates are within the year, but there is no valid period
    // to keep, so it is deleted instead of cut.
    const uint32_t LInversee = Relation(c.Genre, 23, e, p + 20, p + 10);
    // Lies exactly on both bounds, which checks that the first and last dates themselves are
    // allowed.
    Relation(c.Genre, 24, e, p, d);  // within the year
    Lancer(c.Routine);
    // One relation to the empty row, then three with wrong bounds: 21, 22 and 23.
    EXPECT_EQ(Lignes(), (std::vector<std::string>{c.Incoherentes, c.Bornes}));
    const std::string LEnlever = "Enlever " + c.Nom + " " + std::to_string(e) + " ";
    // The pupil is taken out of the part outside the year alone: for 21 from date 0 to the day
    // before the first date, for 22 from the day after the last date to the open end. The deletion
    // of the inverted relation comes after these cuts.
    const std::vector<std::string> LAttendus = {
        "RelationRessourceEleve.DetruireTableau " + std::to_string(LDuVide),
        LEnlever + "21 0 " + N(p - 1) + " 01",
        LEnlever + "22 " + N(d + 1) + " 9223372036854775808 01",
        "RelationRessourceEleve.DetruireTableau " + std::to_string(LInversee),
    };
    EXPECT_EQ(Journal.Appels, LAttendus);
  }
}

// --- Logins

TEST_F(PatcheursVieScolaire, GenresDesAuthentifiantsEtRenommage) {
  // A parent's login of the wrong kinds whose text clashes twice, a
  // teacher's web login of the wrong kind, a pupil already right.
  const uint32_t LParent = Login(u"dupont", GAut_ENT, GConnex_Eleves);
  // Each retry appends the next number to the text already tried: "dupont", "dupont1", "dupont12",
  // then "dupont123", the first that is free.
  Journal.LoginsPris = {"dupont", "dupont1", "dupont12"};
  TypeResponsable r;
  r.NumeroAuthentifiant = LParent;
  // Already of the right kinds for its field, so it adds no write and no count.
  r.NumeroAuthentifiantENT = Login(u"dupont.ent", GAut_ENT, GConnex_Resp);
  const uint32_t LResponsable = Base->XiResponsable()->CreerArticle(r);
  TypeProfesseur p;
  Base->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"Prof";
  // GAut_Nebrix does not suit this field, and its text is free: one write is enough and the login
  // keeps its name.
  p.NumeroAuthentifiantTulvanex = Login(u"prof", GAut_Nebrix, GConnex_PersonnelProfs);
  Brut(Base->XiProfesseur(), p);
  TypeEleve e;
  Base->XiEleve()->ValeursParDefaut(e);
  e.NumeroAuthentifiantCAS = Login(u"eleve", GAut_CAS, GConnex_Eleves);
  Brut(Base->XiEleve(), e);

  Lancer(&L::CorrigerGenresAuthentifiants);

  const TypeAuthentifiant& a = Base->XiAuthentifiant()->Article(LParent);
  EXPECT_EQ(VersUtf8(a.Login.GetEnClair()), "dupont123");
  EXPECT_EQ(a.GenreAuthentifiant, GAut_Nebrix);
  EXPECT_EQ(a.GenreConnexion, GConnex_Resp);
  const std::string n = std::to_string(LParent);
  const std::vector<std::string> LEssais = {
      "Authentifiant.Modifier " + n + " dupont", "Authentifiant.Modifier " + n + " dupont1",
      "Authentifiant.Modifier " + n + " dupont12", "Authentifiant.Modifier " + n + " dupont123"};
  // The parent's four attempts come first, as parents are handled before teachers.
  EXPECT_EQ(std::vector<std::string>(Journal.Appels.begin(), Journal.Appels.begin() + 4), LEssais);
  EXPECT_EQ(Journal.Appels.size(), 5u);  // and the teacher's login once

  const std::string e102(102, '*');
  // Each kind of person with something corrected has a block framed by 102 asterisks; the pupils,
  // with nothing to correct, have none. A login counts once however many attempts it took, so the
  // parent gives 1 and not 4. The number of teachers is read from the table because it includes
  // the fixture's empty one.
  const std::string LBloc =
      e102 + "\r\n---> Nombre total de responsables : 1\r\n" +
      "---> Genres Connexion / Authentifiant corrigés : 1 (Nebrix), 0 (ENT), 0 (CAS)\r\n" + e102 +
      "\r\n" + e102 + "\r\n---> Nombre total de professeurs : " +
      std::to_string(Base->XiProfesseur()->NbArticles()) + "\r\n" +
      "---> Genres Connexion / Authentifiant corrigés : 0 (Nebrix), 0 (ENT), 0 (CAS)1 "
      "(Tulvanex)\r\n" +
      e102;
  // The line about the renamed login follows the totals. It identifies the person by Ident and the
  // field by its kind.
  const std::vector<std::string> LAttendu = {
      LBloc, "Identifiant de connexion renommé (déjà utilisé) : responsables, Ident " +
                 std::to_string(Base->XiResponsable()->Article(LResponsable).Ident) + ", Nebrix"};
  EXPECT_EQ(Lignes(), LAttendu);
  // Login texts must stay out of the report, old and new alike; "dupont" is the common start of
  // both.
  for (const std::string& l : Lignes()) EXPECT_EQ(l.find("dupont"), std::string::npos);
}

TEST_F(PatcheursVieScolaire, AuthentifiantJamaisEcritEstSignale) {
  TypePersonnel s;
  // Right for its field, so the attempts below all concern the ENT login.
  s.NumeroAuthentifiant = Login(u"agent.n", GAut_Nebrix, GConnex_PersonnelProfs);
  s.NumeroAuthentifiantENT = Login(u"agent", GAut_Nebrix, GConnex_PersonnelProfs);
  const uint32_t LPersonnel = Base->XiPersonnel()->CreerArticle(s);
  Journal.ToujoursRefuser = true;
  Lancer(&L::CorrigerGenresAuthentifiants);
  // The plain text and ten suffixed ones, after which the routine gives up.
  EXPECT_EQ(Journal.Appels.size(), 11u);
  EXPECT_EQ(
      Journal.Appels.back(),
      "Authentifiant.Modifier " + std::to_string(s.NumeroAuthentifiantENT) + " agent12345678910");
  // The stored login is left as it was.
  EXPECT_EQ(VersUtf8(Base->XiAuthentifiant()->Article(s.NumeroAuthentifiantENT).Login.GetEnClair()),
            "agent");
  // The totals block and the line on the failure. The block counts the ENT login as 1 although no
  // write succeeded: it counts wrong kinds found, not writes made.
  const std::vector<std::string> l = Lignes();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_NE(l[0].find("---> Nombre total de personnels : 1"), std::string::npos);
  EXPECT_NE(l[0].find(": 0 (Nebrix), 1 (ENT), 0 (CAS)\r\n"), std::string::npos);
  EXPECT_EQ(l[1], "Identifiant de connexion non corrigé après 11 essais : personnels, Ident " +
                      std::to_string(Base->XiPersonnel()->Article(LPersonnel).Ident) + ", ENT");
}

TEST_F(PatcheursVieScolaire, AuthentifiantsSansServiceSontSignales) {
  // A base without the login service: each login of wrong kinds is counted
  // and reported as with a service that refuses every write.
  TypePersonnel s;
  // GAut_ENT is wrong for this field and GAut_Nebrix for the next, so each of the two logins has
  // to be reported.
  s.NumeroAuthentifiant = Login(u"agent.n", GAut_ENT, GConnex_PersonnelProfs);
  s.NumeroAuthentifiantENT = Login(u"agent", GAut_Nebrix, GConnex_PersonnelProfs);
  const uint32_t LPersonnel = Base->XiPersonnel()->CreerArticle(s);
  // A list without proxies, as distinct from no list at all: the base can be asked for the service
  // and does not find it.
  TListeProxiesServicesInvocables LVide;
  TSetupBaseXi::SetListeProxies(&*Base, &LVide);
  Lancer(&L::CorrigerGenresAuthentifiants);
  // Put back before LVide goes out of scope, so that the base does not keep the address of a
  // destroyed list.
  TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
  // No attempt reached a service, yet the report speaks of 11 attempts, as it does when each write
  // is refused.
  EXPECT_TRUE(Journal.Appels.empty());
  EXPECT_EQ(Base->XiAuthentifiant()->Article(s.NumeroAuthentifiant).GenreAuthentifiant, GAut_ENT);
  const std::vector<std::string> l = Lignes();
  // The totals block, then one line for each of the two logins.
  ASSERT_EQ(l.size(), 3u);
  EXPECT_NE(l[0].find(": 1 (Nebrix), 1 (ENT), 0 (CAS)\r\n"), std::string::npos);
  const std::string LIdent = std::to_string(Base->XiPersonnel()->Article(LPersonnel).Ident);
  EXPECT_EQ(l[1], "Identifiant de connexion non corrigé après 11 essais : personnels, Ident " +
                      LIdent + ", Nebrix");
  EXPECT_EQ(l[2], "Identifiant de connexion non corrigé après 11 essais : personnels, Ident " +
                      LIdent + ", ENT");
}

// --- Contact details

TEST_F(PatcheursVieScolaire, SmsEtEmailDesMaitresDeStage) {
  TypeMaitreDeStage m;
  // A number, blanks around it included, with text messages off, and an empty address with e-mail
  // on: both permissions contradict the data and have to be reversed.
  m.NumeroCoordonnees = Coordonnees(u"+33", u" 0612345678 ", false, u"", true);
  Brut(Base->XiMaitreDeStage(), m);
  TypeMaitreDeStage LJuste;
  // A number made of blanks counts as none, so text messages off is right; the address is filled,
  // so e-mail on is right too. No call is expected for this row.
  LJuste.NumeroCoordonnees = Coordonnees(u"+33", u"  ", false, u"a@b.fr", true);
  Brut(Base->XiMaitreDeStage(), LJuste);
  const std::string c = std::to_string(m.NumeroCoordonnees);
  // Refuses the second call alone. The first has already gone through, hence 1 corrected and 1
  // not.
  Journal.Echecs.insert("Coordonnees.ModifierEmailAutorise " + c + " 0");
  Lancer(&L::CorrectionSmsEtEMailAutorise);
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"Coordonnees.ModifierSMSAutorise " + c + " 1",
                                      "Coordonnees.ModifierEmailAutorise " + c + " 0"}));
  EXPECT_EQ(Lignes(), std::vector<std::string>{
                          "CorrectionSmsEtEMailAutorise - (1 corrigées, 1 non corrigées)"});
}

TEST_F(PatcheursVieScolaire, IndicatifsDesTelephonesPortables) {
  // The dial code given to a number that has none.
  Base->ParametresContact()->SetIndicatifTelephonique(u"+33");
  // A number starting with 0692 under +33 must take +262; the digits and spaces stay as they were
  // typed.
  const uint32_t LOutreMer = Coordonnees(u"+33", u"0692 12 34 56", false, u"", false);
  // Has a number but no dial code, so it takes the one set above. The two rows after it, one
  // complete and one without a number, must cause no call.
  const uint32_t LSansIndicatif = Coordonnees(u"", u"0612345678", false, u"", false);
  Coordonnees(u"+33", u"0612345678", false, u"", false);
  Coordonnees(u"", u"", false, u"", false);
  // The refusal hits the first row handled, which shows that the routine still goes on to the next
  // one.
  Journal.Echecs.insert("Coordonnees.ModifierTelephonePortable " + std::to_string(LOutreMer) +
                        " +262 0692 12 34 56");
  Lancer(&L::NormaliserTelephonesPortables);  // a refusal is silent
  EXPECT_EQ(Journal.Appels,
            (std::vector<std::string>{"Coordonnees.ModifierTelephonePortable " +
                                          std::to_string(LOutreMer) + " +262 0692 12 34 56",
                                      "Coordonnees.ModifierTelephonePortable " +
                                          std::to_string(LSansIndicatif) + " +33 0612345678"}));
  EXPECT_TRUE(Lignes().empty());
}

// --- Rights profiles

TEST_F(PatcheursVieScolaire, ProfilsRestreintsAuxSixDroits) {
  // The state the routine must bring a profile to: three rights off in both modes, and
  // AccesKIVMesEleves on in web mode. The same right in teacher mode is left out on purpose, since
  // it has to keep its value.
  auto Cible = [](TypeAutorisationProfesseur& p) {
    for (TypeAutorisationModeEnseignant* m : {&p.AutModeEnseignant, &p.AutInternet}) {
      m->AccesKIVClasses = false;
      m->AccesKIVMonEquipe = false;
      m->AutCompetence.AccesKIVProfs = false;
    }
    p.AutInternet.AccesKIVMesEleves = true;
  };
  // Every profile at the target first: nothing is written.
  for (uint32_t n : {Base->XiAutorisationProfesseur()->GetNumeroAutorisationProfil1(),
                     Base->XiAutorisationProfesseur()->GetNumeroAutorisationProfil2()})
    if (n != 0) {
      TypeAutorisationProfesseur p = Base->XiAutorisationProfesseur()->Article(n);
      Cible(p);
      // Written straight to the table and not through the service, so it leaves nothing in the
      // journal.
      Base->XiAutorisationProfesseur()->Modifier(n, p);
    }
  const uint32_t LJuste = Profil(Cible);
  Lancer(&L::RestreindreAccesKIVProfils);
  EXPECT_TRUE(Journal.Appels.empty());
  struct TCas {
    const char* Nom;
    void (*Regler)(TypeAutorisationProfesseur&);
  };
  // Each case moves a single right away from the target, which shows that one difference is enough
  // to cause a write.
  const TCas LCas[] = {
      {"classes enseignant",
       [](TypeAutorisationProfesseur& p) { p.AutModeEnseignant.AccesKIVClasses = true; }},
      {"equipe internet",
       [](TypeAutorisationProfesseur& p) { p.AutInternet.AccesKIVMonEquipe = true; }},
      {"profs internet",
       [](TypeAutorisationProfesseur& p) { p.AutInternet.AutCompetence.AccesKIVProfs = true; }},
      {"mes eleves internet",
       [](TypeAutorisationProfesseur& p) { p.AutInternet.AccesKIVMesEleves = false; }},
  };
  for (const TCas& c : LCas) {
    SCOPED_TRACE(c.Nom);
    Journal.Appels.clear();
    // A copy of the profile, which the previous case's run has brought back to the target; the
    // cases therefore start from the same rights.
    TypeAutorisationProfesseur p = Base->XiAutorisationProfesseur()->Article(LJuste);
    c.Regler(p);
    p.AutModeEnseignant.AccesKIVMesEleves = true;  // not one of the six: kept
    Base->XiAutorisationProfesseur()->Modifier(LJuste, p);
    Lancer(&L::RestreindreAccesKIVProfils);
    EXPECT_EQ(Journal.Appels,
              std::vector<std::string>{"Profil.ModifierSurModele " + std::to_string(LJuste)});
    // The expected record is the altered one with the target applied, so it also carries the
    // values that the routine has no reason to touch.
    TypeAutorisationProfesseur LAttendu = p;
    Cible(LAttendu);
    const TypeAutorisationProfesseur& LObtenu = Base->XiAutorisationProfesseur()->Article(LJuste);
    EXPECT_TRUE(LObtenu.AutModeEnseignant.AccesKIVMesEleves);
    // Compares the rights mode by mode, obtained against expected, so that the same four checks
    // cover teacher mode and web mode.
    for (auto [o, a] : {std::pair{&LObtenu.AutModeEnseignant, &LAttendu.AutModeEnseignant},
                        std::pair{&LObtenu.AutInternet, &LAttendu.AutInternet}}) {
      EXPECT_EQ(o->AccesKIVClasses, a->AccesKIVClasses);
      EXPECT_EQ(o->AccesKIVMonEquipe, a->AccesKIVMonEquipe);
      EXPECT_EQ(o->AutCompetence.AccesKIVProfs, a->AutCompetence.AccesKIVProfs);
      EXPECT_EQ(o->AccesKIVMesEleves, a->AccesKIVMesEleves);
    }
  }
}

TEST_F(PatcheursVieScolaire, AutresDroitsDesProfils) {
  TXiAutorisationProfesseur* x = Base->XiAutorisationProfesseur();
  // Taille: only the mode at 0 takes 5000.
  const uint32_t LTaille = Profil([](TypeAutorisationProfesseur& p) {
    // One mode at 0 and the other at 300: the two are judged separately, and the profile is
    // written because one of them needs it.
    p.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint = 0;
    p.AutInternet.AutCahierDeTexte.TailleMaxDocJoint = 300;
  });
  const uint32_t LGaev = Profil([](TypeAutorisationProfesseur& p) {
    // Both sizes differ from 0, so however small they are the first routine must not write this
    // profile.
    p.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint = 10;
    p.AutInternet.AutCahierDeTexte.TailleMaxDocJoint = 10;
    p.AutInternet.GestionNonGAEVAutorisee = true;
  });
  Journal.Appels.clear();
  Lancer(&L::InitialiserTailleMaxDocJointProfils);
  EXPECT_EQ(x->Article(LTaille).AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 5000);
  EXPECT_EQ(x->Article(LTaille).AutInternet.AutCahierDeTexte.TailleMaxDocJoint, 300);
  EXPECT_EQ(x->Article(LGaev).AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint, 10);
  // Looks for this profile's call alone, so writes to other profiles do not affect the check.
  EXPECT_EQ(std::count(Journal.Appels.begin(), Journal.Appels.end(),
                       "Profil.ModifierSurModele " + std::to_string(LGaev)),
            0);
  Lancer(&L::RetirerGestionNonGAEVProfils);
  // The right had been granted in web mode and must be gone after the run; in teacher mode it must
  // be off as well.
  EXPECT_FALSE(x->Article(LGaev).AutInternet.GestionNonGAEVAutorisee);
  EXPECT_FALSE(x->Article(LGaev).AutModeEnseignant.GestionNonGAEVAutorisee);

  // The two predefined profiles gain in web mode the marks they have in
  // teacher mode; a user's profile does not.
  const uint32_t p1 =
      Profil([](TypeAutorisationProfesseur& p) { p.OrigineCreation = OCAPr_Pre_Profil1; });
  // The table recognises the predefined profile by its OrigineCreation. Without this match the
  // rest would test an ordinary profile.
  ASSERT_EQ(x->GetNumeroAutorisationProfil1(), p1);
  TypeAutorisationProfesseur r = x->Article(p1);
  // One right held in teacher mode and missing in web mode, which must be gained, and one missing
  // in both, which must stay off: the routine extends what the teacher has and grants nothing new.
  r.AutModeEnseignant.SaisieNotes = true;
  r.AutInternet.SaisieNotes = false;
  r.AutModeEnseignant.AccesNotesEtDevoirs = false;
  r.AutInternet.AccesNotesEtDevoirs = false;
  x->Modifier(p1, r);
  TypeAutorisationProfesseur u = x->Article(LTaille);
  // The same gap as in p1, but on a profile without the predefined origin, so it has to remain.
  u.AutModeEnseignant.SaisieNotes = true;
  u.AutInternet.SaisieNotes = false;
  x->Modifier(LTaille, u);
  Lancer(&L::EtendreAutorisationsInternetProfils);
  EXPECT_TRUE(x->Article(p1).AutInternet.SaisieNotes);
  EXPECT_FALSE(x->Article(p1).AutInternet.AccesNotesEtDevoirs);
  EXPECT_FALSE(x->Article(LTaille).AutInternet.SaisieNotes);
}

// --- Settings, establishments, staff, teachers, councils

TEST_F(PatcheursVieScolaire, TailleMaxDocJointEtablissementRefuseeArreteLaLecture) {
  Lancer(&L::InitialiserTailleMaxDocJointEtablissement);
  EXPECT_EQ(Journal.Appels,
            std::vector<std::string>{"Configuration.ModifierTailleMaxDocJointEtablissement 2048"});
  // The same text as the journal line above, so the second run makes the same call and is refused.
  Journal.Echecs.insert("Configuration.ModifierTailleMaxDocJointEtablissement 2048");
  // The exception passes through the routine instead of being counted as an uncorrected row.
  EXPECT_THROW(Lancer(&L::InitialiserTailleMaxDocJointEtablissement), Exception);
}

TEST_F(PatcheursVieScolaire, SansServiceLesRoutinesSilencieusesSeTaisent) {
  TSetupBaseXi::SetListeProxies(&*Base, nullptr);
  // Gives the routine a pupil to handle, so that its silence is not due to an empty table.
  Eleve(u"A", u"B");
  // With no list of proxies the routine must neither throw nor report.
  Lancer(&L::AutoriserEmailEleves);
  EXPECT_TRUE(Lignes().empty());
  // The contrast: this routine needs its service and lets the failure out.
  EXPECT_THROW(Lancer(&L::InitialiserTailleMaxDocJointEtablissement), Exception);
}

TEST_F(PatcheursVieScolaire, EtablissementsAffectationsInseeEtConseils) {
  // Establishments: only one used by pupils alone and referenced by nothing.
  auto Etablissement = [&](const char16_t* ANom, TypeUtilisationsEtablissement AUtilisation) {
    TypeEtablissement e;
    Base->XiEtablissement()->ValeursParDefaut(e);
    e.Nom = ANom;
    e.Utilisation = AUtilisation;
    return Base->XiEtablissement()->CreerArticle(e);
  };
  // The one establishment to delete: its sole use is UE_Eleve and no row points to it. B has a
  // second use, C has none at all, and D is referenced.
  const uint32_t LInutile = Etablissement(u"A", {UE_Eleve});
  Etablissement(u"B", {UE_Eleve, UE_Accueil});
  Etablissement(u"C", {});
  const uint32_t LReference = Etablissement(u"D", {UE_Eleve});
  // A reference from a table that declares one keeps D.
  TypeEtablissementBase LBase;
  Base->XiEtablissementBase()->ValeursParDefaut(LBase);
  // D has the same use as A, so this reference is the one thing that keeps it.
  LBase.NumeroEtablissement = LReference;
  Brut(Base->XiEtablissementBase(), LBase);
  Lancer(&L::SupprimerEtablissementsInutilises);
  // The service notes the deletion without making it, so the check is on the call and on its being
  // the only one.
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{"Supprimer " + std::to_string(LInutile)});
  EXPECT_EQ(Lignes(),
            std::vector<std::string>{
                "Suppression Etablissements Inutilises - (1 corrigées, 0 non corrigées)"});

  // Staff assigned to the empty class.
  Journal.Appels.clear();
  const uint32_t LVide = Base->XiClasse()->NumeroClasseVide();
  ASSERT_NE(LVide, 0u);
  TypeRelationPersonnelRessource r;
  r.GenreRessource = TypeGenreRessource::Classe;
  // Points to the fixture's protected class, named BIDON.
  r.NumeroRessource = LVide;
  const uint32_t LBidon = Brut(Base->XiRelationPersonnelRessource(), r);
  // The same number under another kind: the routine must look at both, or this second row would be
  // deleted too.
  r.GenreRessource = TypeGenreRessource::Groupe;
  Brut(Base->XiRelationPersonnelRessource(), r);
  Lancer(&L::SupprimerAffectationsClasseBidon);
  EXPECT_EQ(Journal.Appels, std::vector<std::string>{"Supprimer " + std::to_string(LBidon)});
  EXPECT_EQ(Lignes(), std::vector<std::string>{"Corrections Affectation de la classe BIDON aux "
                                               "personnels - (1 corrigées, 0 non corrigées)"});

  // INSEE numbers from NUMEN where empty.
  Journal.Appels.clear();
  TypeProfesseur p;
  Base->XiProfesseur()->ValeursParDefaut(p);
  p.Nom = u"Sans INSEE";
  // No INSEE number is set for this teacher, so the NUMEN is expected to be copied as it is.
  p.NUMEN = u"12E3456789ABC";
  const uint32_t LSansInsee = Brut(Base->XiProfesseur(), p);
  // Already filled: the routine must keep this value, although the NUMEN differs from it.
  p.NumeroInsee = u"1800175000000";
  p.Nom = u"Avec INSEE";
  p.NUMEN = u"22E3456789ABC";
  Brut(Base->XiProfesseur(), p);
  Lancer(&L::InitialiserNumeroInseeProfesseurs);
  EXPECT_EQ(Journal.Appels,
            std::vector<std::string>{"Professeur.ModifierNumeroInsee " +
                                     std::to_string(LSansInsee) + " 12E3456789ABC"});

  // One agenda event per class council.
  Journal.Appels.clear();
  TypeConseilDeClasse c;
  const uint32_t LConseil = Brut(Base->XiConseilDeClasse(), c);
  Lancer(&L::CreerEvenementsConseilsDeClasse);
  // Fatal, since the next step reads the event of rank 1. The service really creates the row, so
  // the table can be checked and not just the journal.
  ASSERT_EQ(Base->XiInternetEvenement()->NbArticles(), 1);
  const TypeInternetEvenement& v =
      Base->XiInternetEvenement()->Article(Base->XiInternetEvenement()->NumeroDeRang(1));
  // The council's number links the event to it.
  EXPECT_EQ(v.NumeroRessourceAgenda, LConseil);
  EXPECT_EQ(v.Genre, GIE_ConseilDeClasse);
  EXPECT_EQ(v.Couleur, 0x00ACA0FF);
  // The event is expected to have a time and to be unpublished.
  EXPECT_FALSE(v.SansHoraire);
  EXPECT_FALSE(v.Publie);
}

}  // namespace patcheurs_vie_scolaire_essai
}  // namespace tessaron
