// The public holidays service of a base (IServiceJourFerie). The label is a
// declared modification; the five date changes run the shared change
// (ChangementJoursFeries.h) with their caller's flags; the clipping to the
// school year runs in the caller's transaction; the academy operation sets
// every establishment's academy, the year's dates and the holidays in one
// transaction. The frequencies, substitutes, absences, establishments and
// year-parameters services are found at each call. Main thread only.
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/ServiceDeclare.h"
#include "school/interfaces/settings/ServiceSco_ParametresAnnee.h"
#include "school/interfaces/structure/ServiceSco_Etablissement.h"
#include "school/interfaces/structure/ServiceSco_GestionFrequences.h"
#include "school/interfaces/structure/ServiceSco_JourFerie.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_JourFerie.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/queries/core/RequetesDomaines.h"
#include "school/structure/ChangementJoursFeries.h"

namespace tessaron {

namespace service_jour_ferie {

// Turns the calls on public holidays into one shared change, ChangerJoursFeries, and hands its
// results back through the callers' output parameters. Each date method first builds its flags
// with DrapeauxDeLAppelant from its own identity and the options it received, then passes the
// intervals to remove and to add. The academy operation reuses ModifierLesDatesFeriees inside its
// own transaction, after the establishments and the year. The methods hold no state but the base
// pointer, so what passes from one step to the next goes through the base.
constexpr auto& JoursFeries = TableSco<&TBaseXiSco::XiJourFerie>;

constexpr auto& Eleves = TableSco<&TBaseXiSco::XiEleve>;
constexpr auto& PartiesDeClasse = TableSco<&TBaseXiSco::XiPartieDeClasse>;

// Wraps a single pair of dates as the list of intervals the shared change expects.
TIntervalDatetimeDynArray Intervalle(TDateTime ADebut, TDateTime AFin) {
  return {{ADebut, AFin}};
}

class TMethodesJourFerie : public TObjetInterfacable, public TNonApplicable_IServiceJourFerie {
 public:
  TS_CLASSE(TMethodesJourFerie, TObjetInterfacable)
  TS_INTERFACES(IServiceJourFerie)
  explicit TMethodesJourFerie(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // The caller must supply the closed weeks as they were before, because the clipping below may
  // already have changed them when they are read here.
  void VerifierPourAnnee(bool AMettreAJourFrequences, bool ASupprimerCoursADomaineCoursVide,
                         const TypeDomaine& AAnciennesSemainesFeriees) override {
    BornerJoursFeriesALAnnee(B);
    // Must come between the clipping and the reading of the new domain, so that the comparison is
    // not made with closed weeks worked out from the holidays before clipping. It is done even
    // when the frequencies are not to be updated.
    B->RequetesDomaines()->InvaliderDomaineSemainesChomees();
    if (!AMettreAJourFrequences) return;
    const TypeDomaine LNouvelles = B->RequetesDomaines()->DomaineSemainesChomees();
    // With the same closed weeks before and after, the frequencies have nothing to follow and
    // their service is not even looked up.
    if (LNouvelles == AAnciennesSemainesFeriees) return;
    // Receives an output the call requires; this method has no parameter to pass it on.
    bool LDeposes = false;
    ServiceRequis<IServiceGestionFrequences>(B)->MajDomainesFrequencesApresModifSemainesFeriees(
        AAnciennesSemainesFeriees, LNouvelles, false, ASupprimerCoursADomaineCoursVide, LDeposes);
  }

  void Regrouper() override { RegrouperJoursFeries(B); }

  void AjouterUnFerie(TDateTime ADatedebut, TDateTime ADatefin,
                      bool ARepercuterSurAlternanceFrequences,
                      bool ASupprimerCoursADomaineCoursVide,
                      bool& ADesCoursDepositionnes) override {
    // Cleared before the work, so the caller reads false if the change throws.
    ADesCoursDepositionnes = false;
    const TypeDrapeauxFeries d = DrapeauxDeLAppelant(
        TypeAppelantFeries::AjouterUnFerie, {.SupprimerCours = ASupprimerCoursADomaineCoursVide,
                                             .Repercuter = ARepercuterSurAlternanceFrequences});
    // The first empty list means no date is removed, the last that no holiday label is given.
    ADesCoursDepositionnes =
        ChangerJoursFeries(B, {}, Intervalle(ADatedebut, ADatefin), d, {}).DesCoursDepositionnes;
  }

  // Passes neither the Repercuter option nor any result back: the identity of the caller tells
  // DrapeauxDeLAppelant which variant this is, and the signature has no output for displaced
  // courses.
  void AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours(
      TDateTime ADatedebut, TDateTime ADatefin, bool ASupprimerCoursADomaineCoursVide) override {
    const TypeDrapeauxFeries d =
        DrapeauxDeLAppelant(TypeAppelantFeries::AjouterUnFerieSansRepercutionCours,
                            {.SupprimerCours = ASupprimerCoursADomaineCoursVide});
    ChangerJoursFeries(B, {}, Intervalle(ADatedebut, ADatefin), d, {});
  }

  void ModifierLesDatesFeriees(const std::vector<TypeIntervalDateTime>& ADatesFerieesASupprimer,
                               const std::vector<TypeIntervalDateTime>& ADatesFerieesAAjouter,
                               bool AAccepterModifiPartiellesPourSemainesverrouillees,
                               bool ARepercuterSurAlternanceFrequences,
                               bool ASupprimerCoursADomaineCoursVide,
                               bool AConserverSubstitutCommeExceptionnel,
                               const std::vector<TypeVacanceScolaire>& ALibellesFeriees,
                               bool& ADesCoursDepositionnes) override {
    ADesCoursDepositionnes = false;
    // The options must stay in the order in which the structure declares its fields, as C++
    // requires of designated initializers; they do not follow the order of the parameters. Several
    // are booleans side by side in the signature, so the names also guard against swapping two of
    // them.
    const TypeDrapeauxFeries d =
        DrapeauxDeLAppelant(TypeAppelantFeries::ModifierLesDatesFeriees,
                            {.Conserver = AConserverSubstitutCommeExceptionnel,
                             .SupprimerCours = ASupprimerCoursADomaineCoursVide,
                             .Repercuter = ARepercuterSurAlternanceFrequences,
                             .Accepter = AAccepterModifiPartiellesPourSemainesverrouillees});
    ADesCoursDepositionnes =
        ChangerJoursFeries(B, ADatesFerieesASupprimer, ADatesFerieesAAjouter, d, ALibellesFeriees)
            .DesCoursDepositionnes;
  }

  // Shares the change with the other methods but reports something else: whether locked weeks made
  // it partial, and whether the closed weeks changed. Displaced courses are not reported, and no
  // labels are passed.
  void ModifierLesDatesFerieesSansRepercutionBase(
      const std::vector<TypeIntervalDateTime>& ADatesFerieesASupprimer,
      const std::vector<TypeIntervalDateTime>& ADatesFerieesAAjouter,
      bool AForcerSemainesVerrouillees, bool& AModifPartiellePourSemainesVerrouillees,
      bool& ASemainesFerieesModifiees) override {
    // Both outputs are cleared first and filled only once the change has returned, so an exception
    // leaves them false.
    AModifPartiellePourSemainesVerrouillees = ASemainesFerieesModifiees = false;
    const TypeDrapeauxFeries d = DrapeauxDeLAppelant(TypeAppelantFeries::SansRepercutionBase,
                                                     {.Forcer = AForcerSemainesVerrouillees});
    const TypeResultatChangementFeries r =
        ChangerJoursFeries(B, ADatesFerieesASupprimer, ADatesFerieesAAjouter, d, {});
    AModifPartiellePourSemainesVerrouillees = r.ModifPartielle;
    ASemainesFerieesModifiees = r.SemainesModifiees;
  }

  void ModifierAnneeScolaireEtFeriesDeLAcademie(
      const UString& ANomAcademie, TDateTime ADateDebut, TDateTime ADateFin,
      const std::vector<TypeIntervalDateTime>& ADatesFerieesASupprimer,
      const std::vector<TypeIntervalDateTime>& ADatesFerieesAAjouter,
      bool AAccepterModifiPartiellesPourSemainesverrouillees,
      bool ARepercuterSurAlternanceFrequences, bool ASupprimerCoursADomaineCoursVide,
      bool AConserverSubstitutCommeExceptionnel,
      const std::vector<TypeVacanceScolaire>& ALibellesFeriees, bool& ADesCoursDepositionnes,
      std::vector<TypePartiesAvecDatesDEleve>& AElevesEnErreur) override {
    ADesCoursDepositionnes = false;
    // The list belongs to the caller and may hold entries from an earlier call. It stays empty
    // when the year's dates do not change, since only that step fills it.
    AElevesEnErreur.clear();
    // Opened before the first write, so that an exception in a later step also undoes the
    // academies and the year's dates already set.
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    // An empty name means the academies are left as they are; it does not erase them.
    if (!ANomAcademie.empty()) DonnerAcademie(ANomAcademie);
    TParametresAnnee* a = B->ParametresAnnee();
    // The year service is called if either bound differs, and then receives both. When both are
    // equal the step is skipped and only the holidays are changed.
    if (ADateDebut.Valeur != a->GetPremiereDate().Valeur ||
        ADateFin.Valeur != a->GetDerniereDate().Valeur)
      ServiceRequis<IServiceParametresAnnee>(B)->AffecterPremiereDateEtDerniere(
          ADateDebut, ADateFin, false, false, false, true, AElevesEnErreur);
    // Runs after the year's dates are set, so the holidays are changed against the new year. It is
    // called on this same object and so works within the transaction already open.
    ModifierLesDatesFeriees(ADatesFerieesASupprimer, ADatesFerieesAAjouter,
                            AAccepterModifiPartiellesPourSemainesverrouillees,
                            ARepercuterSurAlternanceFrequences, ASupprimerCoursADomaineCoursVide,
                            AConserverSubstitutCommeExceptionnel, ALibellesFeriees,
                            ADesCoursDepositionnes);
    // Reached only if no step threw. Pupils listed in AElevesEnErreur do not stop the operation:
    // the list is handed back for the caller to read.
    LPortee.Valider();
  }

 private:
  void DonnerAcademie(const UString& ANomAcademie) {
    TXiEtablissementBase* t = B->XiEtablissementBase();
    std::vector<uint32_t> LEtablissements;
    // The numbers are collected before any change, so the table is no longer being walked when the
    // service modifies establishments. What is kept is the NumeroEtablissement field of each row,
    // not the row number n.
    for (uint32_t n : *t) LEtablissements.push_back(t->Article(n).NumeroEtablissement);
    IPtr<IServiceEtablissement> s = ServiceRequis<IServiceEtablissement>(B);
    for (uint32_t e : LEtablissements) s->ModifierAcademie(e, ANomAcademie);
  }

  TBaseXiSco* B;
};

}  // namespace service_jour_ferie

const TDeclarationService& DeclarationServiceJourFerie() {
  using enum TypeOperationDeclaree;
  using namespace service_jour_ferie;
  // Built once, at the first call, and then returned by reference; being static, it outlives the
  // callers that keep the reference.
  static const TDeclarationService d{
      .Nom = u"TServiceJourFerie",
      .Interface = IServiceJourFerie::IID,
      .Table = &JoursFeries,
      .Operations = {{.Methode = u"ModifierLibelle",
                      .Genre = Modification,
                      .ControlerParDefaut = false}},
      .Liens = {{.Methode = u"ModifierAnneeScolaireEtFeriesDeLAcademie",
                 .Parametre = u"AElevesEnErreur.Elements.NumeroEleve",
                 .Table = &Eleves},
                {.Methode = u"ModifierAnneeScolaireEtFeriesDeLAcademie",
                 .Parametre = u"AElevesEnErreur.Elements.ListeParties.Elements.NumeroPartie",
                 .Table = &PartiesDeClasse}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        // Each call makes a new object bound to the base it is given, so one declaration can serve
        // several bases.
        return Nouveau<TMethodesJourFerie>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceJourFerie);

}  // namespace tessaron
