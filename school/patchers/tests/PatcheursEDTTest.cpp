// The school list's timetable routines, run one by one on a small school
// base against services of the tests' own, which journal each call, can be
// told to fail, and change the tables where a routine reads them back.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/FormatDate.h"
#include "invocation/ProxyServiceInvocable.h"
#include "school/base/tests/BaseScoEssai.h"
#include "school/interfaces/forecast/ServiceSco_CoursPrevisionnel.h"
#include "school/interfaces/forecast/ServiceSco_ProfesseurPrevisionnel.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/settings/ServiceSco_ParametresConfiguration.h"
#include "school/interfaces/settings/ServiceSco_ParametresGrille.h"
#include "school/interfaces/structure/ServiceSco_GestionFrequences.h"
#include "school/interfaces/structure/ServiceSco_Salle.h"
#include "school/interfaces/timetable/ServiceSco_AbsenceRessource.h"
#include "school/interfaces/timetable/ServiceSco_Cours.h"
#include "school/interfaces/timetable/ServiceSco_CoursHistorique.h"
#include "school/interfaces/timetable/ServiceSco_EtiquetteCours.h"
#include "school/interfaces/timetable/ServiceSco_RelationCoursSubstitut.h"
#include "school/interfaces/timetable/ServiceSco_Substitut.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/patchers/ListePatcheursNetBaseNebrix.h"

namespace tessaron {
namespace patcheurs_edt_essai {

// A record written as it stands (the table's raw creation, with its Ident):
// the fixtures leave out the references the routines never read.
template <class T>
uint32_t Inserer(TXiClientServeur<T>* AXi, T AEnregistrement) {
  // AEnregistrement arrives by value, so the Ident is set on a copy and the caller's record keeps
  // its own. What the caller gets back is the article number from DoCreer, which is the key the
  // tests use, not the Ident.
  AEnregistrement.Ident = AXi->IdentProchain();
  return AXi->DoCreer(&AEnregistrement);
}

// The text form is what the journal compares: an empty domain reads "[]", weeks 11 and 12 read
// "[11..12]", the whole year "[1..52]".
std::string D(const TypeDomaine& ADomaine) {
  return VersUtf8(ADomaine.ToString());
}
std::string N(uint32_t ANumero) {
  return std::to_string(ANumero);
}

// Every service the routines call, in one object: each call is journaled;
// a call whose name is in Echecs raises, a course in Refus is refused.
class TServicesEDTEssai : public TObjetInterfacable,
                          public TNonApplicable_IServiceCours,
                          public TNonApplicable_IServiceSubstitut,
                          public TNonApplicable_IServiceCoursHistorique,
                          public TNonApplicable_IServiceCoursPrevisionnel,
                          public TNonApplicable_IServiceProfesseurPrevisionnel,
                          public virtual TNonApplicable_IServiceParametresConfiguration,
                          public TNonApplicable_IServiceAbsenceRessource,
                          public TNonApplicable_IServiceRelationCoursSubstitut,
                          public virtual TNonApplicable_IServiceParametresAnnee,
                          public virtual TNonApplicable_IServiceGestionFrequences,
                          public virtual TNonApplicable_IServiceSalle,
                          public TNonApplicable_IServiceEtiquetteCours,
                          public virtual TNonApplicable_IServiceParametresGrille {
 public:
  TS_CLASSE(TServicesEDTEssai, TObjetInterfacable)
  TS_INTERFACES(IServiceCours, IServiceSubstitut, IServiceCoursHistorique,
                IServiceCoursPrevisionnel, IServiceProfesseurPrevisionnel,
                IServiceParametresConfiguration, IServiceAbsenceRessource,
                IServiceRelationCoursSubstitut, IServiceParametresAnnee, IServiceGestionFrequences,
                IServiceSalle, IServiceEtiquetteCours, IServiceParametresGrille)
  explicit TServicesEDTEssai(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}
  // The rooms' operations of the same names stay placeholders.
  using TNonApplicable_IServiceSalle::Creer;
  using TNonApplicable_IServiceSalle::Supprimer;
  using TNonApplicable_IServiceSalle::SupprimerTableau;

  // One entry per journaled call, in call order across all the interfaces: the name, then its
  // arguments separated by spaces. The entry is written before a failure is raised, so a call that
  // raised is in here too.
  std::vector<std::string> Appels;
  // Holds the names given to Noter, not whole journal lines. Where two interfaces share an
  // operation name the journal adds a prefix, so "CoursPrevisionnel.Supprimer" must be written in
  // full to match.
  std::set<std::string> Echecs;
  // Course numbers, consulted by SupprimerCours alone. A refusal is a returned code, while a name
  // in Echecs raises an exception; the routines are tested against both.
  std::set<uint32_t> Refus;
  // What the substitute and absence services see of the locked weeks.
  std::vector<std::string> VerrousVus;
  // Handed back through ADeposes by the frequency service, to play the case where the update has
  // unplaced courses.
  bool CoursDeposes = false;
  // Numbers given out for planned teachers. No record stands behind them, so they cannot be read
  // back from a table.
  uint32_t ProchainNumero = 500;

  // The facades' operations of the same names as those below stay theirs.
  using TNonApplicable_IServiceCours::ModifierDomaine;
  using TNonApplicable_IServiceCours::Supprimer;
  using TNonApplicable_IServiceCoursHistorique::Supprimer;
  using TNonApplicable_IServiceCoursPrevisionnel::Creer;
  using TNonApplicable_IServiceCoursPrevisionnel::ModifierSurModele;
  using TNonApplicable_IServiceEtiquetteCours::Creer;
  using TNonApplicable_IServiceProfesseurPrevisionnel::CreerSurModele;
  using TNonApplicable_IServiceProfesseurPrevisionnel::ModifierSurModele;
  using TNonApplicable_IServiceProfesseurPrevisionnel::Supprimer;
  using TNonApplicable_IServiceRelationCoursSubstitut::Creer;

  // --- IServiceCours
  TypeRefus SupprimerCours(const TypeDateEffet& ADate, uint32_t ACours,
                           const TypeOptionsSuppressionCours& AOptions) override {
    // " forcé" shows that the caller allowed the deletion of locked courses, " daté" that at least
    // one bound of the effect date is not zero. A test expecting "SupprimerCours 12 forcé"
    // therefore checks as well that no date was passed.
    Noter("SupprimerCours",
          " " + N(ACours) + (AOptions.Contient(cAutoriserSuppressionVerrouilles) ? " forcé" : "") +
              (ADate.DebutDateEffet.Valeur == 0 && ADate.FinDateEffet.Valeur == 0 ? "" : " daté"));
    // An empty refusal set tells the caller that the course is gone. The deletion is made for real
    // in the table, so the calling routine meets the same shrinking table as it would with a
    // working service.
    TypeRefus LRefus;
    if (Refus.contains(ACours))
      LRefus.Inclure(CODE_REFUS_COURS_VERROUILLE);
    else
      B->XiCours()->DoSupprimer(ACours);
    return LRefus;
  }
  // --- IServiceSubstitut
  void FairePlaceTousSubstituts(const TypeDomaine& d) override {
    // Read before Noter, which may raise: the state of the lock is recorded even when this call is
    // told to fail.
    VerrousVus.push_back(D(B->ParametresConfiguration()->GetDomaineVerrouSemaines()));
    Noter("FairePlaceTousSubstituts", " " + D(d));
  }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& d) override {
    Noter("MettreAJourAnnulationsPourFairePlace", " " + D(d));
  }
  // --- IServiceCoursHistorique
  void SupprimerLesHistorisations(const TypeDomaine& d) override {
    Noter("SupprimerLesHistorisations", " " + D(d));
  }
  // --- IServiceCoursPrevisionnel
  void Supprimer(uint32_t n) override {
    // Journaling comes first: if the call is told to fail, the exception leaves here and the
    // planned course stays in the table.
    Noter("CoursPrevisionnel.Supprimer", " " + N(n));
    B->XiCoursPrevisionnel()->DoSupprimer(n);
  }
  void ModifierNiveau(uint32_t, uint32_t) override {}
  IPtr<IResultat> ModifierNiveauTableau(std::span<const uint32_t>, uint32_t,
                                        const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  void CreerPourService(uint32_t s, uint32_t a, uint32_t& n) override {
    // A real record is written, because the tests and the creation routine need a planned course
    // that can be found again by its alignment. When Noter raises, n is left as the caller had it.
    Noter("CreerPourService", " " + N(s) + " " + N(a));
    TypeCoursPrevisionnel r;
    B->XiCoursPrevisionnel()->ValeursParDefaut(r);
    // A planned course hangs on either a service or an alignment. With s = 7 and a = 3 the record
    // holds service 0 and alignment 3; with s = 7 and a = 0 it holds service 7 and alignment 0.
    r.NumeroServicePrev = a ? 0 : s;
    r.NumeroAlignementPrev = a;
    r.Ident = B->XiCoursPrevisionnel()->IdentProchain();
    n = B->XiCoursPrevisionnel()->DoCreer(&r);
  }
  // --- IServiceProfesseurPrevisionnel
  void Creer(uint32_t am, uint32_t c, uint32_t p, uint32_t& n) override {
    Noter("ProfesseurPrevisionnel.Creer", " " + N(am) + " " + N(c) + " " + N(p));
    n = ProchainNumero++;
  }
  // --- IServiceParametresConfiguration
  void ModifierDomaineVerrouillageSemaines(const TypeDomaineHebdomadaire& d) override {
    // If the change is told to fail, the exception leaves before the setter, so the stored lock
    // keeps its weeks. VerrouQuiNePeutEtreLeve rests on this order.
    Noter("ModifierDomaineVerrouillageSemaines", " " + D(TypeDomaine(d)));
    B->ParametresConfiguration()->SetDomaineVerrouSemaines(d);
  }
  // --- IServiceAbsenceRessource
  void CreerLesAnnulationsCoursManquantesDues() override {
    // As in FairePlaceTousSubstituts, the lock is noted ahead of the journal so that a failing
    // call still shows which weeks were locked at that moment.
    VerrousVus.push_back(D(B->ParametresConfiguration()->GetDomaineVerrouSemaines()));
    Noter("CreerLesAnnulationsCoursManquantesDues", "");
  }
  IPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                   const TypeOptionOperationTableau&) override {
    return nullptr;
  }
  // --- IServiceRelationCoursSubstitut
  void ModifierDomaine(uint32_t r, const TypeDomaine& a, const TypeDomaine& b) override {
    // The relation itself is not changed in its table, so a second run of the routine finds the
    // same domain and makes the same call again.
    Noter("RelationCoursSubstitut.ModifierDomaine", " " + N(r) + " " + D(a) + " " + D(b));
  }
  // --- IServiceParametresAnnee
  void ModifierAnneeScolaire(const UString& a) override {
    Noter("ModifierAnneeScolaire", " " + VersUtf8(a));
  }
  // --- IServiceGestionFrequences
  void MajDomainesFrequencesApresModifSemainesFeriees(const TypeDomaine& a, const TypeDomaine& n,
                                                      bool r, bool d, bool& ADeposes) override {
    // The flags are written as 1 or 0 in parameter order, r then d. ADeposes is set after the
    // journal, so a raised failure leaves it untouched.
    Noter("MajDomainesFrequences", " " + D(a) + " " + D(n) + (r ? " 1" : " 0") + (d ? " 1" : " 0"));
    ADeposes = CoursDeposes;
  }
  // --- IServiceSalle
  IPtr<IResultat> ModifierNombreDOccurencesTableau(std::span<const uint32_t> s, int32_t n,
                                                   const TypeOptionOperationTableau& o) override {
    // The rooms are journaled by name and in the order received, which lets a test see how the
    // caller sorted them.
    std::string t;
    for (uint32_t v : s) t += " " + VersUtf8(B->XiSalle()->GetNom(v));
    Noter("ModifierNombreDOccurencesTableau", t + " " + std::to_string(n) + " " + N(o));
    return nullptr;
  }
  // --- IServiceEtiquetteCours
  void ModifierSurModele(uint32_t e, TypeEtiquetteCours& m) override {
    // Just the label number and the origin carried by the model are noted. The label in the table
    // is not updated, so a test that wants the corrected state must write it itself.
    Noter("ModifierSurModele", " " + N(e) + " " + N(m.OrigineCreation));
  }
  // --- IServiceParametresGrille
  void ModifierPlacesParSequence(uint32_t) override {}
  void ModifierSequencesParJour(uint32_t) override {}
  void ModifierGrilleImposeeparKIV(bool) override {}
  void ModifierPlaceDemiJourneeAbsence(uint32_t v) override {
    // The value is also stored in the grid settings after the journal, so that a routine reading
    // the setting back sees the change, or the old place if the call raised.
    Noter("ModifierPlaceDemiJourneeAbsence", " " + N(v));
    B->ParametresGrille()->SetPlaceDemiJourneeAbsence(v);
  }
  void ModifierDureeSequence(const TypeDuree& v) override {
    // A duration is a fraction of a day, hence the factor 24 * 60 to get minutes. One hour, 1/24,
    // is journaled as "60.000000" because std::to_string prints six decimals.
    Noter("ModifierDureeSequence", " " + std::to_string(static_cast<double>(v) * 24 * 60));
  }

 private:
  // Every simulated failure passes through here. The entry is pushed before the throw, and the
  // throw cuts the calling operation short, so code placed after Noter has no effect in a failing
  // call.
  void Noter(const std::string& ANom, const std::string& AArguments) {
    Appels.push_back(ANom + AArguments);
    if (Echecs.contains(ANom)) throw Exception(u"refusé");
  }
  // Not owned. It points into the fixture's Base, which is declared before the services and so
  // outlives the fixture's own reference to them.
  TBaseXiSco* B;
};

// Carries the test's service object for one interface identifier. Invoquer has an empty body, so
// the journaled calls come through the object given to SetService and not through serialisation.
class TProxyEDTEssai : public TProxyServiceInvocable {
 public:
  TS_CLASSE(TProxyEDTEssai, TProxyServiceInvocable)
  explicit TProxyEDTEssai(const TGUID& AGuid)
      : TProxyServiceInvocable(AGuid, false, KTousTypesDeClient) {}
  bool AucunParametreEnSortie() override { return true; }
  void Invoquer(int32_t, const IPtr<IContexteSerialisation>&, TypeOctets&,
                const TypeOctets&) override {}
};

// Refuses every change of one article.
class THookRefusEssai : public THookXi {
 public:
  TS_CLASSE(THookRefusEssai, THookXi)
  THookRefusEssai(TCustomXi* ATable, uint32_t ANumero) : THookXi(ATable), FNumero(ANumero) {}
  // Returning false vetoes the write for the chosen article, and the table's modification then
  // reports failure. Other articles pass, so one table can mix accepted and refused changes.
  bool AvantModification(uint32_t ANumero, const void*, const void*) override {
    return ANumero != FNumero;
  }
  // The hook holds nothing but a number fixed at construction, so a transaction has no state to
  // copy, and Rollback and Commit have nothing to restore.
  std::unique_ptr<TCopieHookXi> InitTrans() override { return nullptr; }
  void Rollback(TCopieHookXi*) override {}
  void Commit(TCopieHookXi*) override {}

 private:
  uint32_t FNumero;
};

// Common ground of the tests: a small base, one service object behind all the interfaces, and the
// list under test. The helpers write records straight into the tables, which lets a test build
// inconsistent data on purpose.
class PatcheursEDT : public ::testing::Test {
 protected:
  PatcheursEDT() {
    // A single object serves every interface registered below, so Appels keeps calls to different
    // services in one common order.
    Services = Nouveau<TServicesEDTEssai>(&*Base);
    for (const TGUID& g : {IServiceCours::IID, IServiceSubstitut::IID, IServiceCoursHistorique::IID,
                           IServiceCoursPrevisionnel::IID, IServiceProfesseurPrevisionnel::IID,
                           IServiceParametresConfiguration::IID, IServiceAbsenceRessource::IID,
                           IServiceRelationCoursSubstitut::IID, IServiceParametresAnnee::IID,
                           IServiceGestionFrequences::IID, IServiceSalle::IID,
                           IServiceEtiquetteCours::IID, IServiceParametresGrille::IID}) {
      // One proxy per interface identifier, each holding the same service object. A routine that
      // starts using another service needs its IID in the list above as well as an override in
      // TServicesEDTEssai.
      IPtr<IProxyServiceInvocable> p = Nouveau<TProxyEDTEssai>(g);
      p->SetService(IPtr<IInterface>(Services));
      Proxies.AjouterProxy(p);
    }
    // The base receives the address of Proxies, not its own list, so the pointer must be withdrawn
    // before Proxies is destroyed.
    TSetupBaseXi::SetListeProxies(&*Base, &Proxies);
    Liste = Nouveau<TListePatcheursNetBaseNebrix>(&*Base, PCV_KIV, TypeVersion{});
  }
  // Members are destroyed in reverse order, Proxies before Base. Without this reset the base would
  // still hold the address of a destroyed list during its own destruction.
  ~PatcheursEDT() override { TSetupBaseXi::SetListeProxies(&*Base, nullptr); }

  // The lines under the report root.
  std::vector<std::string> Lignes() const {
    // A list without any report gives an empty vector, so tests can compare with an empty Vs. Just
    // the messages directly under the root are collected, in report order.
    std::vector<std::string> r;
    if (const IPtr<IErreur>& e = Liste->Erreurs())
      for (const auto& f : e->GetResultats()) r.push_back(VersUtf8(f->GetMessage()));
    return r;
  }

  uint32_t CreerCours(TypeParenteCours AParente, uint32_t APere = 0,
                      TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    // The course is written in two steps because its own number is known only after creation, and
    // a course without a given father must name itself as father. If the creation returns 5, APere
    // = 0 stores 5 and APere = 3 stores 3.
    TypeCours c = Base.CoursValide();
    c.Parente = AParente;
    c.StatutCours = AStatut;
    const uint32_t n = Base->XiCours()->CreerArticle(c);
    c = Base->XiCours()->Article(n);
    c.NumeroCoursPere = APere ? APere : n;
    Base->XiCours()->DoModifier(n, &c);
    return n;
  }
  void Relier(uint32_t APere, uint32_t AFils) {
    // Writes the relation alone. The father field inside the son's record is set by CreerCours, so
    // a test can make the two agree, disagree, or leave one of them out.
    TypeRelationCours r;
    r.NumeroCoursPere = APere;
    r.NumeroCoursFils = AFils;
    Inserer(Base->XiRelationCours(), r);
  }
  uint32_t CreerSalle(const char16_t* ANom) {
    TypeSalle s;
    Base->XiSalle()->ValeursParDefaut(s);
    s.Nom = ANom;
    return Inserer(Base->XiSalle(), s);
  }
  uint32_t RelierRessource(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource) {
    // The returned number is that of the relation, not of the resource. Room precisions are
    // attached to this relation number.
    TypeRelationCoursRessource r;
    Base->XiRelationCoursRessource()->ValeursParDefaut(r);
    r.NumeroCours = ACours;
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    return Inserer(Base->XiRelationCoursRessource(), r);
  }

  // Declared first so that it is destroyed last: the services hold a raw pointer to this base, and
  // the list is built on it.
  TBaseScoEssai Base;
  TListeProxiesServicesInvocables Proxies;
  IPtr<TServicesEDTEssai> Services;
  IPtr<TListePatcheursNetBaseNebrix> Liste;
};

using Vs = std::vector<std::string>;

// --- Courses and their relations.

TEST_F(PatcheursEDT, CoursFantomesSelonLesRelations) {
  const uint32_t LSimple = CreerCours(TypeParenteCours::CoursSimple);
  // On its own this would be a father without sons, hence a ghost. The relation to LFils written
  // two lines below makes it legitimate.
  const uint32_t LPere = CreerCours(TypeParenteCours::CoursPere);
  const uint32_t LFils = CreerCours(TypeParenteCours::CoursFils, LPere);
  Relier(LPere, LFils);
  // Son and father at once: its fields match the relations, still a ghost.
  const uint32_t LPereEtFils = CreerCours(TypeParenteCours::CoursFils, LPere);
  Relier(LPere, LPereEtFils);
  // A regular son whose father is itself a ghost. The father is deleted during the run, yet this
  // course must survive, as the last loop checks.
  const uint32_t LPetitFils = CreerCours(TypeParenteCours::CoursFils, LPereEtFils);
  Relier(LPereEtFils, LPetitFils);
  // A son without relation, a father without sons, a son of the wrong father.
  const uint32_t LFilsSeul = CreerCours(TypeParenteCours::CoursFils, LPere);
  const uint32_t LPereSansFils = CreerCours(TypeParenteCours::CoursPere);
  // Simple and self-fathered, so it is no ghost itself. It exists to be the father named in the
  // field of LFilsDevoye, while the relation of that course names LPere.
  const uint32_t LAutrePere = CreerCours(TypeParenteCours::CoursSimple);
  const uint32_t LFilsDevoye = CreerCours(TypeParenteCours::CoursFils, LAutrePere);
  Relier(LPere, LFilsDevoye);
  // The service declines this one course, so its report line must say that the deletion failed and
  // the article must still be there at the end.
  Services->Refus = {LPereSansFils};

  Liste->SupprimerCoursFantomes();

  EXPECT_EQ(Lignes(), (Vs{"Cours fantôme " + N(LPereEtFils) + " détecté, supprimé",
                          "Cours fantôme " + N(LFilsSeul) + " détecté, supprimé",
                          "Cours fantôme " + N(LPereSansFils) + " détecté, échec suppression",
                          "Cours fantôme " + N(LFilsDevoye) + " détecté, supprimé"}));
  // The whole entry is compared, so this also checks that locked courses may be deleted and that
  // no effect date is given.
  EXPECT_EQ(Services->Appels[0], "SupprimerCours " + N(LPereEtFils) + " forcé");
  for (uint32_t n : {LSimple, LPere, LFils, LPetitFils, LPereSansFils, LAutrePere})
    EXPECT_TRUE(Base->XiCours()->ArticleExiste(n)) << n;
}

// An exception from the service must end as the same report line as a refusal, and must not leave
// the routine.
TEST_F(PatcheursEDT, CoursFantomeDontLaSuppressionEchoue) {
  const uint32_t n = CreerCours(TypeParenteCours::CoursPere);
  Services->Echecs = {"SupprimerCours"};
  Liste->SupprimerCoursFantomes();
  EXPECT_EQ(Lignes(), Vs{"Cours fantôme " + N(n) + " détecté, échec suppression"});
}

TEST_F(PatcheursEDT, SallesPreciseesPourGroupeSignaleesSansRienChanger) {
  TypeCours c = Base.CoursValide();
  c.ModeRepartitionReel = TypeModeRepartition::Simple;
  const uint32_t LCours = Base->XiCours()->CreerArticle(c);
  const uint32_t LSalle = CreerSalle(u"S12");
  const uint32_t LRelationSalle = RelierRessource(LCours, TypeGenreRessource::Salle, LSalle);
  // A second room on the same course, with the other form of precision. It must not be reported,
  // which shows that the form decides and not the mere presence of a precision.
  const uint32_t LRelationAutre =
      RelierRessource(LCours, TypeGenreRessource::Salle, CreerSalle(u"S13"));
  // Attaches a precision to a course-resource relation. Its argument is therefore the number
  // returned by RelierRessource, not a room number.
  auto Preciser = [&](uint32_t ARelation, TypeFormePrecision AForme) {
    TypeSaisiePrecision p;
    Base->XiSaisiePrecision()->ValeursParDefaut(p);
    p.NumeroRelationCoursRessource = ARelation;
    p.FormePrecision = AForme;
    Inserer(Base->XiSaisiePrecision(), p);
  };
  Preciser(LRelationSalle, fpRessourceExclusive);
  Preciser(LRelationAutre, fpRessourcePrimaire);
  // Taken by value: a reference into the table would follow any change and make the later
  // comparison meaningless.
  const TypeCours LAvant = Base->XiCours()->Article(LCours);
  const int32_t LNbSaisies = Base->XiSaisiePrecision()->NbArticles();

  Liste->CorrigerSallesPreciseesPourGroupe();

  EXPECT_EQ(Lignes(), Vs{"NON REPARE : !!! SALLE " + N(LSalle) +
                         " (S12) PRECISEE POUR GROUPE dans cours " + N(LCours) + " répartition 1"});
  // The routine reports and nothing more: the actual distribution mode, the number of precisions
  // and the service journal must all be as before the call.
  EXPECT_EQ(Base->XiCours()->Article(LCours).ModeRepartitionReel, LAvant.ModeRepartitionReel);
  EXPECT_EQ(Base->XiSaisiePrecision()->NbArticles(), LNbSaisies);
  EXPECT_TRUE(Services->Appels.empty());
}

TEST_F(PatcheursEDT, ModeRepartitionDesCoursSimples) {
  // Mode and Reel are the two distribution fields written to the course; Corrige tells whether the
  // routine must report it and reset both.
  struct TCas {
    TypeParenteCours Parente;
    TypeModeRepartition Mode, Reel;
    bool Corrige;
  };
  // One wrong field is enough on a simple course, whichever of the two it is. A simple course with
  // both at Aucun is left alone, and so is a father course with both at Simple.
  const TCas LCas[] = {
      {TypeParenteCours::CoursSimple, TypeModeRepartition::Simple, TypeModeRepartition::Aucun,
       true},
      {TypeParenteCours::CoursSimple, TypeModeRepartition::Aucun, TypeModeRepartition::Simple,
       true},
      {TypeParenteCours::CoursSimple, TypeModeRepartition::Aucun, TypeModeRepartition::Aucun,
       false},
      {TypeParenteCours::CoursPere, TypeModeRepartition::Simple, TypeModeRepartition::Simple,
       false},
  };
  std::vector<uint32_t> LNumeros;
  for (const TCas& k : LCas) {
    TypeCours c = Base.CoursValide();
    c.Parente = k.Parente;
    c.ModeRepartition = k.Mode;
    c.ModeRepartitionReel = k.Reel;
    // Pushed in case order, so index i links a case to its course in the check loop.
    LNumeros.push_back(Base->XiCours()->CreerArticle(c));
  }
  Liste->CorrigerModeRepartitionCoursSimples();
  // Built while walking the cases, so the comparison at the end also fixes the order of the lines
  // and the absence of any extra one.
  Vs LAttendu;
  for (size_t i = 0; i < std::size(LCas); ++i) {
    const TypeCours& c = Base->XiCours()->Article(LNumeros[i]);
    if (LCas[i].Corrige) {
      LAttendu.push_back("Mode répartition incorrect sur cours simple " + N(LNumeros[i]));
      EXPECT_EQ(c.ModeRepartition, TypeModeRepartition::Aucun) << i;
      EXPECT_EQ(c.ModeRepartitionReel, TypeModeRepartition::Aucun) << i;
    } else {
      EXPECT_EQ(c.ModeRepartition, LCas[i].Mode) << i;
    }
  }
  EXPECT_EQ(Lignes(), LAttendu);
}

TEST_F(PatcheursEDT, CoursSubstitutsSansRessource) {
  // Replacement, cancelled and permanence statuses each count as substitute here. None of these
  // three courses is given a resource.
  const uint32_t LRemplacement =
      CreerCours(TypeParenteCours::CoursSimple, 0, TypeStatutCours::EnseignementRemplacement);
  const uint32_t LAnnule =
      CreerCours(TypeParenteCours::CoursSimple, 0, TypeStatutCours::EnseignementAnnule);
  const uint32_t LPermanence =
      CreerCours(TypeParenteCours::CoursSimple, 0, TypeStatutCours::EnseignementPermanence);
  const uint32_t LAvecSalle =
      CreerCours(TypeParenteCours::CoursSimple, 0, TypeStatutCours::EnseignementRemplacement);
  // One room is enough to keep a replacement course.
  RelierRessource(LAvecSalle, TypeGenreRessource::Salle, CreerSalle(u"S1"));
  // Has no resource either, but its normal status puts it outside the routine's reach.
  const uint32_t LNormal = CreerCours(TypeParenteCours::CoursSimple);
  Services->Refus = {LAnnule};

  Liste->SupprimerCoursSubstitutsSansRessource();

  // The texts are compared to the letter: "echec" is written without accent in this message,
  // whereas the ghost course message has "échec".
  EXPECT_EQ(Lignes(),
            (Vs{"Cours substitut sans ressource " + N(LRemplacement) + " détecté, supprimé",
                "Cours substitut sans ressource " + N(LAnnule) + " détecté, echec suppression",
                "Cours substitut sans ressource " + N(LPermanence) + " détecté, supprimé"}));
  EXPECT_TRUE(Base->XiCours()->ArticleExiste(LAvecSalle));
  EXPECT_TRUE(Base->XiCours()->ArticleExiste(LNormal));
  EXPECT_FALSE(Base->XiCours()->ArticleExiste(LRemplacement));
}

// --- Idents close to the 32-bit limit.

class RenumerotationIdents : public PatcheursEDT {
 protected:
  // Three articles in each of the three tables, created in an order that
  // differs from their Idents'.
  void Remplir() {
    // Three courses first, since the resource relations and the precision rights created below
    // refer to them by number.
    const uint32_t LCours[] = {CreerCours(TypeParenteCours::CoursSimple),
                               CreerCours(TypeParenteCours::CoursSimple),
                               CreerCours(TypeParenteCours::CoursSimple)};
    const uint32_t LSalle = CreerSalle(u"S");
    for (uint32_t c : LCours) RelierRessource(c, TypeGenreRessource::Salle, LSalle);
    for (uint32_t c : LCours) {
      TypePrecisionDroit p;
      Base->XiPrecisionDroit()->ValeursParDefaut(p);
      p.Sur.NumeroSur = c;
      // A fatal assertion in a helper returns from the helper alone, not from the test that called
      // it; it also requires the helper to return void.
      ASSERT_NE(Inserer(Base->XiPrecisionDroit(), p), 0u);
    }
    // Idents 40, 10, 30 in creation order.
    DonnerIdents(Base->XiCours(), {40, 10, 30});
    // Already in rising order, so renumbering keeps their sequence: 7, 8, 9 become 1, 2, 3.
    DonnerIdents(Base->XiRelationCoursRessource(), {7, 8, 9});
    // In falling order, the opposite case: 300, 200, 100 become 3, 2, 1.
    DonnerIdents(Base->XiPrecisionDroit(), {300, 200, 100});
  }
  // The common base type lets one loop empty the tables and read their counters although their
  // records differ.
  std::vector<TXiClientServeur_*> Tables() const {
    return {Base->XiCours(), Base->XiRelationCoursRessource(), Base->XiPrecisionDroit()};
  }
  template <class T>
  static void DonnerIdents(TXiClientServeur<T>* AXi, std::vector<uint32_t> AIdents) {
    // Ranks start at 1 and the vector at 0, hence i - 1 below. AIdents must hold at least as many
    // values as the table has articles, or the index runs past its end.
    for (int32_t i = 1; i <= AXi->NbArticles(); ++i) {
      T r = AXi->Article(AXi->NumeroDeRang(i));
      r.Ident = AIdents[size_t(i - 1)];
      ASSERT_TRUE(AXi->DoModifier(AXi->NumeroDeRang(i), &r));
    }
  }
  template <class T>
  static std::vector<uint32_t> Idents(TXiClientServeur<T>* AXi) {
    // Collected in rank order, which follows creation here, so the position in the result
    // identifies the article whatever its Ident has become.
    std::vector<uint32_t> r;
    for (int32_t i = 1; i <= AXi->NbArticles(); ++i)
      r.push_back(AXi->Article(AXi->NumeroDeRang(i)).Ident);
    return r;
  }
};

// Only the counter of the precision rights comes near the limit, yet all three tables must be
// renumbered: one saturated table is enough to trigger the whole operation.
TEST_F(RenumerotationIdents, SeulementAuSeuil) {
  struct TCas {
    uint32_t Compteur;
    bool Renumerote;
  };
  // The highest 32-bit value is 4294967295, so the threshold lies 100 below it, at 4294967195. The
  // first case is one short of it and must change nothing; the second is exactly on it; the third
  // is the limit itself.
  for (const TCas k :
       {TCas{4294967194u, false}, TCas{4294967195u, true}, TCas{4294967295u, true}}) {
    SCOPED_TRACE(k.Compteur);
    // The three cases share one base. Emptying the tables and resetting the counters gives each
    // case the same three articles per table and low starting Idents.
    for (TXiClientServeur_* t : Tables()) {
      t->Vider();
      t->SetDernierIdent(0);
    }
    Remplir();
    // The two other counters are set to the highest Ident of their table, far from the threshold,
    // so that only the third can start the renumbering.
    Base->XiCours()->SetDernierIdent(40);
    Base->XiRelationCoursRessource()->SetDernierIdent(9);
    Base->XiPrecisionDroit()->SetDernierIdent(k.Compteur);
    Liste->RenumeroterIdentsSiSaturation();
    if (k.Renumerote) {
      // New Idents follow the order of the old ones, not the creation order: among 40, 10, 30 the
      // 10 becomes 1, the 30 becomes 2 and the 40 becomes 3.
      EXPECT_EQ(Idents(Base->XiCours()), (std::vector<uint32_t>{3, 1, 2}));
      EXPECT_EQ(Idents(Base->XiRelationCoursRessource()), (std::vector<uint32_t>{1, 2, 3}));
      EXPECT_EQ(Idents(Base->XiPrecisionDroit()), (std::vector<uint32_t>{3, 2, 1}));
      // With Idents 1 to 3 given out, the counter is expected one above the last of them, in each
      // table.
      for (TXiClientServeur_* t : Tables())
        EXPECT_EQ(t->DernierIdent(), 4u) << VersUtf8(t->ClassName());
      // Searches by Ident follow.
      EXPECT_EQ(Base->XiCours()->GetNumeroParIdent(1), Base->XiCours()->NumeroDeRang(2));
    } else {
      // Below the threshold neither the Idents nor the counter may move, even in the table closest
      // to it.
      EXPECT_EQ(Idents(Base->XiCours()), (std::vector<uint32_t>{40, 10, 30}));
      EXPECT_EQ(Base->XiPrecisionDroit()->DernierIdent(), k.Compteur);
    }
    EXPECT_TRUE(Lignes().empty());
  }
}

TEST_F(RenumerotationIdents, ArticleRefuseGardeSonIdentSansDebordement) {
  Remplir();
  // The last precision right holds the highest Ident there is; its writes fail.
  TXiPrecisionDroit* t = Base->XiPrecisionDroit();
  // The article at rank 1 had Ident 300 from Remplir, the highest of its table. It now takes the
  // largest value that fits.
  TypePrecisionDroit r = t->Article(t->NumeroDeRang(1));
  r.Ident = 4294967295u;
  ASSERT_TRUE(t->DoModifier(t->NumeroDeRang(1), &r));
  t->SetDernierIdent(4294967295u);
  const uint32_t LRefuse = t->NumeroDeRang(1);
  // Installed after the setup write above, which changes this same article and would otherwise be
  // refused.
  t->AjouterHook(CreerNonCompte<THookRefusEssai>(t, LRefuse));

  Liste->RenumeroterIdentsSiSaturation();

  // The others are renumbered from 1; the refused one keeps its Ident, never
  // wrapped to 0 or onto another, and the counter stays at it.
  EXPECT_EQ(Idents(t), (std::vector<uint32_t>{4294967295u, 2, 1}));
  // Lowering the counter to 4 would put it under an Ident still in use, and adding one to that
  // Ident would wrap to 0.
  EXPECT_EQ(t->DernierIdent(), 4294967295u);
  // A refused article in one table does not stop the renumbering of the others.
  EXPECT_EQ(Idents(Base->XiCours()), (std::vector<uint32_t>{3, 1, 2}));
  EXPECT_EQ(Lignes(),
            Vs{"TXiPrecisionDroit : article " + N(LRefuse) + " non renuméroté (Ident 4294967295)"});
}

// --- Substitutes and cancellations.

TEST_F(PatcheursEDT, VerrouDesSemainesLevePuisRendu) {
  // The two routines share the same frame: lift the lock on weeks, call one service, put the lock
  // back. Service is the name to make fail, Ligne the report line expected in that case.
  struct TCas {
    const char* Nom;
    void (TCustomListePatcheursNetBaseNebrix::*Routine)();
    std::string Service;
    std::string Ligne;
  };
  const TCas LCas[] = {
      {"substituts", &TCustomListePatcheursNetBaseNebrix::FairePlaceTousSubstitutsSansVerrou,
       "FairePlaceTousSubstituts", "Echec sur correction pour FairePlaceTousSubstituts"},
      {"annulations", &TCustomListePatcheursNetBaseNebrix::CreerAnnulationsCoursManquantesDues,
       "CreerLesAnnulationsCoursManquantesDues",
       "Echec sur correction pour CreerLesAnnulationsCoursManquantesDues"},
  };
  // Weeks 3 and 4 are locked at the start, so that "[]" seen by the service can only come from the
  // routine having lifted the lock.
  TypeDomaine LVerrou;
  LVerrou.AjouterIntervalle(3, 4);
  for (const TCas& k : LCas) {
    for (bool LEchec : {false, true}) {
      SCOPED_TRACE(std::string(k.Nom) + (LEchec ? " en échec" : ""));
      // Set straight in the settings and not through the service, so the preparation leaves no
      // entry in the journal.
      Base->ParametresConfiguration()->SetDomaineVerrouSemaines(LVerrou);
      Services->VerrousVus.clear();
      Services->Echecs.clear();
      if (LEchec) Services->Echecs.insert(k.Service);
      // The report accumulates within a list object. A new one per case keeps the line of a
      // failing case out of the next.
      Liste = Nouveau<TListePatcheursNetBaseNebrix>(&*Base, PCV_KIV, TypeVersion{});
      ((*Liste).*k.Routine)();
      // Exactly one observation, and an empty one: the service ran once, with no week locked.
      EXPECT_EQ(Services->VerrousVus, Vs{"[]"});
      // Checked in the failing case too: an exception from the service must not leave the weeks
      // unlocked.
      EXPECT_EQ(Base->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrou);
      EXPECT_EQ(Lignes(), LEchec ? Vs{k.Ligne} : Vs{});
    }
  }
}

TEST_F(PatcheursEDT, VerrouQuiNePeutEtreLeve) {
  // The lock cannot be lifted: the routine ends there and nothing changed.
  TypeDomaine LVerrou;
  LVerrou.AjouterSemaine(7);
  Base->ParametresConfiguration()->SetDomaineVerrouSemaines(LVerrou);
  Services->Echecs = {"ModifierDomaineVerrouillageSemaines"};
  // Unlike a failure of the substitute service, which becomes a report line, a failure to lift the
  // lock leaves the routine.
  EXPECT_THROW(Liste->FairePlaceTousSubstitutsSansVerrou(), Exception);
  EXPECT_EQ(Base->ParametresConfiguration()->GetDomaineVerrouSemaines(), LVerrou);
  // The attempt to lift the lock is the sole call: neither the substitute service nor a restoring
  // call follows it.
  EXPECT_EQ(Services->Appels, Vs{"ModifierDomaineVerrouillageSemaines []"});
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(PatcheursEDT, AppelsSurToutesLesSemaines) {
  const std::string KToutes = "[1..52]";
  Liste->FairePlaceTousSubstituts();
  Liste->MettreAJourAnnulationsPourFairePlace();
  EXPECT_EQ(Services->Appels, (Vs{"FairePlaceTousSubstituts " + KToutes,
                                  "MettreAJourAnnulationsPourFairePlace " + KToutes}));
  // The first is silent, the second lets its failure leave.
  Services->Echecs = {"FairePlaceTousSubstituts", "MettreAJourAnnulationsPourFairePlace"};
  // The failure is swallowed without a report line, whereas the next routine lets the same kind of
  // failure through. Callers of the two must not expect the same behaviour.
  EXPECT_NO_THROW(Liste->FairePlaceTousSubstituts());
  EXPECT_THROW(Liste->MettreAJourAnnulationsPourFairePlace(), Exception);
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(PatcheursEDT, DomainesDesRelationsDeSubstitution) {
  TypeCours c = Base.CoursValide();
  // The normal course runs over weeks 1 to 10; the relations below are measured against this
  // range.
  c.DomaineCours.AjouterIntervalle(1, 10);
  const uint32_t LNormal = Base->XiCours()->CreerArticle(c);
  // Hides the fixture's helper of the same name in this test. It links the normal course to a new
  // replacement course over the given weeks.
  auto Relier = [&](int32_t ADebut, int32_t AFin) {
    TypeRelationCoursSubstitut r;
    Base->XiRelationCoursSubstitut()->ValeursParDefaut(r);
    r.NumeroCoursNormal = LNormal;
    r.NumeroCoursSubstitut =
        CreerCours(TypeParenteCours::CoursSimple, 0, TypeStatutCours::EnseignementRemplacement);
    r.Domaine.AjouterIntervalle(ADebut, AFin);
    return Inserer(Base->XiRelationCoursSubstitut(), r);
  };
  // Lies inside 1 to 10, so no call is expected for it.
  Relier(2, 5);
  // Weeks 8 to 12 against 1 to 10 leave 11 and 12 outside. These are passed as the first domain,
  // with an empty second one.
  const uint32_t LDebordante = Relier(8, 12);
  Liste->CorrigerDomainesRelationsCoursSubstitut();
  EXPECT_EQ(Services->Appels,
            Vs{"RelationCoursSubstitut.ModifierDomaine " + N(LDebordante) + " [11..12] []"});
  // The service journals without changing the relation, so the second run finds the same overflow
  // and reaches the failing call.
  Services->Echecs = {"RelationCoursSubstitut.ModifierDomaine"};
  EXPECT_THROW(Liste->CorrigerDomainesRelationsCoursSubstitut(), Exception);
}

TEST_F(PatcheursEDT, HistorisationsAvantLeDebutDeLAnnee) {
  // The reference day for all the cases: history is dropped only while today lies before it.
  Base->ParametresAnnee()->SetPremiereDate(EncoderDate(2024, 9, 2));
  struct TCas {
    double Aujourdhui;
    bool CoursHistorique, AnnulationHistorique, Echec;
    Vs Appels, Lignes;
  };
  const std::string KAppel = "SupprimerLesHistorisations [1..52]";
  // Before the first day, a historical course or a historical cancellation is enough to call the
  // service. Without either nothing happens, and neither does it on the first day itself or later,
  // even with both present.
  const TCas LCas[] = {
      {EncoderDate(2024, 8, 30),
       true,
       false,
       false,
       {KAppel},
       {"Suppression de tous les historiques"}},
      {EncoderDate(2024, 8, 30),
       false,
       true,
       false,
       {KAppel},
       {"Suppression de tous les historiques"}},
      {EncoderDate(2024, 8, 30),
       true,
       false,
       true,
       {KAppel},
       {"Erreur sur suppression des historiques"}},
      {EncoderDate(2024, 8, 30), false, false, false, {}, {}},
      {EncoderDate(2024, 9, 2), true, true, false, {}, {}},
      {EncoderDate(2025, 1, 6), true, true, false, {}, {}},
  };
  for (size_t i = 0; i < std::size(LCas); ++i) {
    const TCas& k = LCas[i];
    SCOPED_TRACE(i);
    // Historical records left by the previous case would otherwise set off the deletion in the
    // cases that expect none.
    Base->XiCours()->Vider();
    Base->XiAnnulationCours()->Vider();
    Services->Appels.clear();
    Services->Echecs =
        k.Echec ? std::set<std::string>{"SupprimerLesHistorisations"} : std::set<std::string>{};
    const uint32_t LCours = CreerCours(TypeParenteCours::CoursSimple, 0,
                                       k.CoursHistorique ? TypeStatutCours::EnseignementHistorique
                                                         : TypeStatutCours::EnseignementNormal);
    // The second trace of history: the course keeps its normal status and the cause of its
    // cancellation alone marks it as historical.
    if (k.AnnulationHistorique) {
      TypeAnnulationCours a;
      Base->XiAnnulationCours()->ValeursParDefaut(a);
      a.NumeroCours = LCours;
      a.GenreCauseAnnulation = cacHistorique;
      Inserer(Base->XiAnnulationCours(), a);
    }
    // Replaces today's date by that of the case. The function captures k by reference, so it must
    // not outlive this turn of the loop; the object is local to it.
    TSourceAujourdhuiModele LAujourdhui([&] { return TDateTime(k.Aujourdhui); });
    Liste = Nouveau<TListePatcheursNetBaseNebrix>(&*Base, PCV_KIV, TypeVersion{});
    Liste->SupprimerHistorisations();
    EXPECT_EQ(Services->Appels, k.Appels);
    EXPECT_EQ(Lignes(), k.Lignes);
  }
}

// --- Planned courses.

class CoursPrevisionnels : public PatcheursEDT {
 protected:
  // The helpers build a chain: a service names a subject alignment, which names an alignment. A
  // planned course then names either a service or an alignment.
  uint32_t Alignement() {
    TypeAlignementPrevisionnel a;
    Base->XiAlignementPrevisionnel()->ValeursParDefaut(a);
    return Inserer(Base->XiAlignementPrevisionnel(), a);
  }
  uint32_t AlignementMatiere(uint32_t AAlignement) {
    TypeAlignementMatierePrevisionnel m;
    Base->XiAlignementMatierePrevisionnel()->ValeursParDefaut(m);
    m.NumeroAlignementPrev = AAlignement;
    return Inserer(Base->XiAlignementMatierePrevisionnel(), m);
  }
  // An AAlignementMatiere of 0 makes a service that stands alone. Hours are turned into a fraction
  // of a day, so 2 becomes 2/24.
  uint32_t Service(uint32_t AAlignementMatiere, double AHeures, bool AEstPere = false,
                   bool ADesactive = false) {
    TypeServicePrevisionnel s;
    Base->XiServicePrevisionnel()->ValeursParDefaut(s);
    s.EstPere = AEstPere;
    s.Desactive = ADesactive;
    s.NumeroAlignementMatiere = AAlignementMatiere;
    s.DureeClasse = TypeDuree(AHeures / 24);
    return Inserer(Base->XiServicePrevisionnel(), s);
  }
  uint32_t CoursPrev(uint32_t AService, uint32_t AAlignement) {
    TypeCoursPrevisionnel c;
    Base->XiCoursPrevisionnel()->ValeursParDefaut(c);
    c.NumeroServicePrev = AService;
    c.NumeroAlignementPrev = AAlignement;
    return Inserer(Base->XiCoursPrevisionnel(), c);
  }
};

TEST_F(CoursPrevisionnels, DoublonsDesServicesAlignes) {
  const uint32_t A = Alignement();
  const uint32_t S = AlignementMatiere(A);
  const uint32_t LAligne1 = Service(S, 2), LAligne2 = Service(S, 1);
  const uint32_t LSeul = Service(0, 2);
  // The planned course of the alignment itself. It covers the aligned services, which is what
  // turns their own planned courses into duplicates.
  CoursPrev(0, A);
  const uint32_t LDoublon1 = CoursPrev(LAligne1, 0);
  const uint32_t LDoublon2 = CoursPrev(LAligne2, 0);
  // Its service belongs to no alignment, so nothing else covers it and it must survive.
  const uint32_t LLegitime = CoursPrev(LSeul, 0);

  Liste->SupprimerDoublonsServicesPrevisionnels();

  EXPECT_EQ(Lignes(),
            (Vs{"Doublon service prévisionnel pour le CoursPrevisionnel " + N(LDoublon1),
                "Doublon service prévisionnel pour le CoursPrevisionnel " + N(LDoublon2)}));
  EXPECT_TRUE(Base->XiCoursPrevisionnel()->ArticleExiste(LLegitime));
}

// The duplicate is reported once its deletion has succeeded; when the service raises, the
// exception is swallowed and no line appears.
TEST_F(CoursPrevisionnels, DoublonDontLaSuppressionEchoueSansTrace) {
  const uint32_t A = Alignement();
  const uint32_t LService = Service(AlignementMatiere(A), 2);
  CoursPrev(0, A);
  CoursPrev(LService, 0);
  Services->Echecs = {"CoursPrevisionnel.Supprimer"};
  Liste->SupprimerDoublonsServicesPrevisionnels();
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(CoursPrevisionnels, CreationDesManquants) {
  const uint32_t A = Alignement();
  const uint32_t S = AlignementMatiere(A);
  const uint32_t LAligne = Service(S, 2);
  const uint32_t LSeul = Service(0, 1);
  const uint32_t LDejaPourvu = Service(0, 1);
  // Gives this service its planned course beforehand, so no second one may be created for it.
  CoursPrev(LDejaPourvu, 0);
  // A father service and, on the next line, a service of zero hours: neither may receive a planned
  // course.
  Service(0, 2, /*AEstPere=*/true);
  Service(0, 0);
  // Being deactivated does not exclude a service: a creation is expected for it as for the active
  // ones.
  const uint32_t LDesactive = Service(0, 3, false, /*ADesactive=*/true);

  Liste->CreerCoursPrevisionnelsManquants();

  // The number is not known in advance. It is read from the record that CreerPourService wrote
  // during the run, then used to check the teacher call that must follow that creation.
  const uint32_t LCoursAligne = Base->XiCoursPrevisionnel()->ChercherDAlignement(A);
  ASSERT_NE(LCoursAligne, 0u);
  EXPECT_EQ(
      Services->Appels,
      (Vs{"CreerPourService " + N(LAligne) + " " + N(A),
          "ProfesseurPrevisionnel.Creer " + N(S) + " " + N(LCoursAligne) + " 0",
          "CreerPourService " + N(LSeul) + " 0", "CreerPourService " + N(LDesactive) + " 0"}));
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(CoursPrevisionnels, UneExceptionArreteLaCreationEnSilence) {
  Service(0, 1);
  Service(0, 1);
  Services->Echecs = {"CreerPourService"};
  // The failure of the creation service must stay inside the routine, without leaving a report
  // line.
  EXPECT_NO_THROW(Liste->CreerCoursPrevisionnelsManquants());
  EXPECT_EQ(Services->Appels.size(), 2u);
  EXPECT_TRUE(Lignes().empty());
}

// --- The predefined empty alternation, the year, the grid.

TEST_F(PatcheursEDT, AlternanceVide) {
  // The base starts without a predefined empty alternation, and its absence is itself reported.
  Liste->ViderDomaineAlternanceVide();
  EXPECT_EQ(Lignes(), Vs{"AlternanceVide inexistante"});

  TypeAlternance a;
  Base->XiAlternance()->ValeursParDefaut(a);
  a.OrigineCreation = OCA_Vide;
  a.Code = u"V";
  a.DomaineAlternance.AjouterSemaine(4);
  const uint32_t n = Inserer(Base->XiAlternance(), a);
  // Setting the origin in the record is not all: the table must also be told which article stands
  // for this predefined number.
  Base->XiAlternance()->SetNumeroStd(OCA_Vide, n);
  Liste = Nouveau<TListePatcheursNetBaseNebrix>(&*Base, PCV_KIV, TypeVersion{});
  Liste->ViderDomaineAlternanceVide();
  // The line tells that week 4 was found in the domain; the next check shows that the week was
  // removed as well as reported.
  EXPECT_EQ(Lignes(), Vs{"Domaine non vide dans AlternanceVide"});
  EXPECT_TRUE(Base->XiAlternance()->Article(n).DomaineAlternance.EstVide());

  // A fresh list on the corrected base: the routine can be run again and finds nothing to say.
  Liste = Nouveau<TListePatcheursNetBaseNebrix>(&*Base, PCV_KIV, TypeVersion{});
  Liste->ViderDomaineAlternanceVide();
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(PatcheursEDT, LibelleAnneeScolaire) {
  struct TCas {
    double Premiere, Derniere;
    std::string Libelle;
  };
  // The label takes both years when the first and last dates fall in different calendar years, and
  // one year when they fall in the same.
  const TCas LCas[] = {
      {EncoderDate(2013, 9, 2), EncoderDate(2014, 7, 4), "2013-2014"},
      {EncoderDate(2014, 1, 6), EncoderDate(2014, 12, 19), "2014"},
  };
  for (const TCas& k : LCas) {
    Services->Appels.clear();
    Base->ParametresAnnee()->SetPremiereDate(k.Premiere);
    Base->ParametresAnnee()->SetDerniereDate(k.Derniere);
    Liste->CorrigerLibelleAnneeScolaire();
    EXPECT_EQ(Services->Appels, Vs{"ModifierAnneeScolaire " + k.Libelle});
  }
  // The exception is not caught by the routine, unlike in several others of this list.
  Services->Echecs = {"ModifierAnneeScolaire"};
  EXPECT_THROW(Liste->CorrigerLibelleAnneeScolaire(), Exception);
}

TEST_F(PatcheursEDT, DomainesFrequences) {
  // Taken from the base and not written out, so the expected text follows whatever year the test
  // base defines.
  const std::string LAnnee = D(Base->ParametresAnnee()->GetDomaineAnneeScolaire());
  Liste->MajDomainesFrequences();
  EXPECT_TRUE(Lignes().empty());
  Services->CoursDeposes = true;
  Liste->MajDomainesFrequences();
  // Two identical calls, one per run: an empty former domain, the school year as the new one, then
  // the flags 0 and 1. What the service gives back changes the report, not the call.
  EXPECT_EQ(Services->Appels, Vs(2, "MajDomainesFrequences [] " + LAnnee + " 0 1"));
  EXPECT_EQ(Lignes(), Vs{"La correction des domaines fréquences a déposé des cours"});
  Services->Echecs = {"MajDomainesFrequences"};
  EXPECT_THROW(Liste->MajDomainesFrequences(), Exception);
}

TEST_F(PatcheursEDT, NombreOccurencesDesSallesSaufLaSalleVide) {
  const uint32_t LVide = CreerSalle(u"");
  // The room is left out because it is registered under this number; it is expected in no call
  // below.
  Base->XiSalle()->SetNumeroSalleVide(LVide);
  // Created before A on purpose: the journal must read "A B", which shows the rooms are passed
  // sorted by name, in one call for both.
  CreerSalle(u"B");
  CreerSalle(u"A");
  Liste->InitialiserNombreOccurencesSalles();
  EXPECT_EQ(Services->Appels,
            Vs{"ModifierNombreDOccurencesTableau A B 100 " + N(OOT_ContinuerSiErreur)});
  Services->Echecs = {"ModifierNombreDOccurencesTableau"};
  // This routine swallows the failure and reports nothing.
  EXPECT_NO_THROW(Liste->InitialiserNombreOccurencesSalles());
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(PatcheursEDT, EtiquetteChangementDeSalle) {
  TXiEtiquetteCours* t = Base->XiEtiquetteCours();
  // The label may already be in the test base. It is created only when the search gives 0, so that
  // there are not two labels with the same reason.
  uint32_t n = t->ChercherParRaison(u"Changement de salle", false);
  if (n == 0) {
    TypeEtiquetteCours e;
    t->ValeursParDefaut(e);
    e.Raison = u"Changement de salle";
    n = Inserer(t, e);
  }
  TypeEtiquetteCours e = t->Article(n);
  // Puts the label in the state to be corrected: the right reason, but marked as made by a user.
  e.OrigineCreation = OCEC_Utilisateur;
  t->DoModifier(n, &e);
  Liste->CorrigerEtiquetteChangementDeSalle();
  EXPECT_EQ(Services->Appels, Vs{"ModifierSurModele " + N(n) + " " + N(OCEC_Pre_ChangementSalle)});

  Services->Appels.clear();
  // The service noted the change without making it, so the corrected origin is written here to
  // check that a second run makes no call.
  e.OrigineCreation = OCEC_Pre_ChangementSalle;
  t->DoModifier(n, &e);
  Liste->CorrigerEtiquetteChangementDeSalle();
  EXPECT_TRUE(Services->Appels.empty());
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(PatcheursEDT, DureeSequenceNulle) {
  Base->ParametresGrille()->SetDureeSequence(TypeDuree(0.0));
  Liste->InitialiserDureeSequence();
  EXPECT_EQ(Services->Appels, Vs{"ModifierDureeSequence 60.000000"});
  Services->Appels.clear();
  // Half an hour, 1/48 of a day. Any length other than zero is to be kept, so this value must
  // cause no call.
  Base->ParametresGrille()->SetDureeSequence(TypeDuree(1.0 / 48));
  Liste->InitialiserDureeSequence();
  EXPECT_TRUE(Services->Appels.empty());
  EXPECT_TRUE(Lignes().empty());
}

TEST_F(PatcheursEDT, PlaceDemiJourneeAbsence) {
  struct TCas {
    uint32_t Sequences, PlacesParSequence, Place;
    bool Echec;
    Vs Appels, Lignes;
  };
  const std::string KTitre = "Réinitalisation de la PlaceDemiJourneeAbsence";
  // Four sequences of two places make 8 places a day, two sequences make 4. Place 0 and place 8
  // are replaced, place 3 is kept. The expected values, 6 of 8 and 2 of 4, lie one sequence below
  // the day's total.
  const TCas LCas[] = {
      {4,
       2,
       0,
       false,
       {"ModifierPlaceDemiJourneeAbsence 6"},
       {KTitre + " - (1 corrigées, 0 non corrigées)"}},
      {2,
       2,
       0,
       false,
       {"ModifierPlaceDemiJourneeAbsence 2"},
       {KTitre + " - (1 corrigées, 0 non corrigées)"}},
      {4,
       2,
       8,
       false,
       {"ModifierPlaceDemiJourneeAbsence 6"},
       {KTitre + " - (1 corrigées, 0 non corrigées)"}},
      {4, 2, 3, false, {}, {}},
      // A refused change is not counted as corrected.
      {4,
       2,
       0,
       true,
       {"ModifierPlaceDemiJourneeAbsence 6"},
       {KTitre + " - (0 corrigées, 1 non corrigées)"}},
  };
  for (size_t i = 0; i < std::size(LCas); ++i) {
    const TCas& k = LCas[i];
    SCOPED_TRACE(i);
    // The day's layout is written before the place, straight into the settings, so that the
    // journal holds nothing but the routine's own call.
    Base->ParametresGrille()->SetSequencesParJour(k.Sequences);
    Base->ParametresGrille()->SetPlacesParSequence(k.PlacesParSequence);
    Base->ParametresGrille()->SetPlaceDemiJourneeAbsence(k.Place);
    Services->Appels.clear();
    Services->Echecs = k.Echec ? std::set<std::string>{"ModifierPlaceDemiJourneeAbsence"}
                               : std::set<std::string>{};
    // A new list for each case, since the line with its counts would otherwise pile up on that of
    // the case before.
    Liste = Nouveau<TListePatcheursNetBaseNebrix>(&*Base, PCV_KIV, TypeVersion{});
    Liste->ReinitialiserPlaceDemiJourneeAbsence();
    EXPECT_EQ(Services->Appels, k.Appels);
    EXPECT_EQ(Lignes(), k.Lignes);
  }
}

// --- Failures through the list's run.

class TListeEDTEssai : public TCustomListePatcheursNetBaseNebrix {
 public:
  TS_CLASSE(TListeEDTEssai, TCustomListePatcheursNetBaseNebrix)
  using TCustomListePatcheursNetBaseNebrix::TCustomListePatcheursNetBaseNebrix;

 protected:
  // The order matters to the test: a routine that swallows its failure, one that lets it out, then
  // one that would leave a line if it were reached.
  void RemplirListe() override {
    using L = TCustomListePatcheursNetBaseNebrix;
    constexpr auto P = ProcedurePatch<L>;
    Ajouter({PCV_KIV}, {}, P(&L::FairePlaceTousSubstituts));
    Ajouter({PCV_KIV}, {}, P(&L::MettreAJourAnnulationsPourFairePlace));
    // Acts as a witness: on a base without the predefined empty alternation it reports a line, so
    // an empty report shows that it did not run.
    Ajouter({PCV_KIV}, {}, P(&L::ViderDomaineAlternanceVide));
  }
};

TEST_F(PatcheursEDT, EchecNonRattrapeArreteLaLecture) {
  // The silent failure leaves no line; the uncaught one ends the run before
  // the routine after it.
  Services->Echecs = {"FairePlaceTousSubstituts", "MettreAJourAnnulationsPourFairePlace"};
  auto l = Nouveau<TListeEDTEssai>(&*Base, PCV_KIV, TypeVersion{});
  IPtr<IErreur> e;
  // The run does not turn the exception of a routine into a report line; it reaches the caller of
  // Executer.
  EXPECT_THROW(l->Executer(nullptr, false, e), Exception);
  EXPECT_FALSE(l->Erreurs());
  // Both failing routines were called, so the silent failure of the first did not keep the second
  // from starting.
  EXPECT_EQ(Services->Appels.size(), 2u);
}

}  // namespace patcheurs_edt_essai
}  // namespace tessaron
