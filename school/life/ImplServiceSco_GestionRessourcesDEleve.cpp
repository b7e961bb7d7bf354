/*
 * Moves pupils in and out of classes, class parts and groups, over dates or over a domain of
 * weeks, and carries the consequences to notes, internships, timetable marks and the report book.
 * A class change is one TChangementClasse, whose steps run in a fixed order and share the dates
 * obtained; parts and groups go to the helpers of the Appartenances headers. The domain forms cut
 * their weeks into dates and call the dated forms, and the array forms call the single ones, each
 * element in a transaction level of its own. Where a method opens a transaction, leaving before
 * Valider undoes its work. The combined assignments chain a class change, the removal of parts and
 * the new groups or parts, with the timetable marks buffered meanwhile.
 */
#include "school/life/ImplServiceSco_GestionRessourcesDEleve.h"

#include <algorithm>
#include <map>

#include "database/NetResultat.h"
#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/services/InfoServiceInvocable.h"
#include "invocation/ProxyServiceLocal.h"
#include "invocation/Ressources.h"
#include "school/base/BaseXiSco.h"
#include "school/base/ServicesAssociation.h"
#include "school/base/ServicesInscrits.h"
#include "school/frame/GardesLot.h"
#include "school/interfaces/core/ExceptionsServices.h"
#include "school/interfaces/core/ExceptionsServicesSco.h"
#include "school/interfaces/grading/ServiceSco_RelationDevoirService.h"
#include "school/interfaces/grading/ServiceSco_RelationElevePilierDeCompetence.h"
#include "school/interfaces/life/ServiceSco_RelationRessourceEleveSco.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/life/AppartenancesEleve.h"
#include "school/life/AppartenancesGroupes.h"
#include "school/life/AppartenancesParties.h"
#include "school/life/EleveDansClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/model/structure/TableSco_RelationGroupeComposante.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/grading/RequetesDevoir.h"
#include "school/queries/grading/RequetesNotesDEleve.h"
#include "school/queries/grading/RequetesServiceNotation.h"
#include "school/queries/life/RequetesEleve.h"
#include "school/queries/timetable/RequetesCoursDEleve.h"
#include "service/base/NotificationChgtKIV.h"
#include "service/base/ResultatBase.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

// RefuserAjoutPartiel picks one of the first two by the class asked for: the adding text for a
// real class, the removal text for class 0. The third answers a combined assignment whose
// resources are neither groups nor parts.
TS_RESOURCESTRING(RS_AjoutPartielNonAutorise, u"Ajout partiel non autorisé");
TS_RESOURCESTRING(RS_SuppressionPartielNonAutorisee, u"Suppression partiel non autorisé");
TS_RESOURCESTRING(RS_GenreRessourcesNonGere, u"Genre de ressources non géré");
namespace {

using GRE = TypeGenreRessource;

// The codes the timetable-change marks record: a change of class, a change
// of the pupils of a variable-membership course.
constexpr uint8_t KChangementClasseEleve = 3;
constexpr uint8_t KChangementCoursGAEV = 2;

// The array frame: each element in a level of its own, so that a failed
// element is undone alone when the policy goes on.
template <class F>
IPtr<IResultat> SurTableauRessourcesEleve(TBaseXiSco* B, TXiClientServeur_* ATable,
                                          std::span<const uint32_t> AElements,
                                          const TypeOptionOperationTableau& AOption,
                                          F&& AOperation) {
  // AOption decides whether the remaining elements go on after a failure. The failures are
  // gathered in the result returned, so a caller must look there and not expect an exception for
  // each of them.
  return ExecuterSurTableau(CreerResultatModificationTableauPartielle(0), ATable, AElements,
                            AOption, [&](uint32_t n) {
                              // When AOperation raises, this level is left without Valider and
                              // undone before ExecuterSurTableau deals with the exception.
                              TPorteeTransaction LElement(B, 0, TypeRepliTransaction::Tables);
                              AOperation(n);
                              LElement.Valider();
                            });
}

}  // namespace

// One class change: its steps, each a function, in the order they run.
struct TServiceGestionRessourcesDeleve::TChangementClasse : TAppartenancesEleve {
  // Stores what is asked and does nothing yet; the work is in Executer. AForcerNotes goes to the
  // base class, where the note checks are. AViderParties is true for a plain class change and
  // false for the combined assignment, which looks after emptied parts at its end.
  TChangementClasse(TBaseXiSco* ABase, uint32_t AEleve, uint32_t AClasse, TJour ADebut, TJour AFin,
                    bool APartiel, bool AGestionDelegue, bool AForcerNotes, bool AViderParties)
      : TAppartenancesEleve(ABase, AEleve, AForcerNotes),
        Classe(AClasse),
        D1(ADebut),
        D2(AFin),
        Partiel(APartiel),
        GestionDelegue(AGestionDelegue),
        ViderParties(AViderParties) {}

  // 0 means no class at all: the change is then a removal, and several steps below branch on it.
  uint32_t Classe;
  // The days asked for, adjusted by NormaliserDates at the start of Executer. The later steps rely
  // on the adjusted values.
  TJour D1, D2;
  bool Partiel, GestionDelegue, ViderParties;
  // The days really obtained, which may be fewer than D1 to D2. Empty until DatesDuChangement has
  // run. The callers read it after Executer to give the dates back or to place groups and parts on
  // them.
  std::vector<TypeIntervalDateTime> L{};
  // First and last day of L, set with it. The days between them may have gaps, which only L shows.
  TJour F{}, T{};

  // The bounds the rows are rewritten over: a change that reaches the
  // year's first or last day carries on to the day without beginning or the
  // open end, so that no row of the class left stays outside the year.
  TJour DebutReecriture(TJour ADebut) const {
    // Only an exact match opens the bound. A change starting on the year's second day keeps its
    // own date, and the first day stays with the class it had.
    return ADebut == PremierJourAnnee() ? TJour::SansDebut() : ADebut;
  }
  TJour FinReecriture(TJour AFin) const {
    return AFin == DernierJourAnnee() ? TJour::SansFin() : AFin;
  }

  void ReecrireAppartenancesDeClasse() const {
    const TJour LDebut = DebutReecriture(D1), LFin = FinReecriture(D2);
    // The plan is worked out from the pupil's present class rows and applied in one go. The
    // callback tells it the last day with a note or assessment in class k between s and e, which
    // is what can hold the pupil in the class he leaves. The question takes a list of numbers,
    // hence the array of one.
    Appliquer(GRE::Classe,
              PlanReecritureClasse(LignesDuGenre(GRE::Classe, LDebut, LFin), Classe, LDebut, LFin,
                                   Partiel, [this](uint32_t k, TJour s, TJour e) {
                                     const uint32_t LClasse[] = {k};
                                     return DerniereNoteOuEvaluation(GRE::Classe, LClasse, s, e);
                                   }));
    // Joins rows of the class that touch: 1 to 10 and 11 to 20 become 1 to 20. A removal has made
    // no row of a class, so there is nothing to join.
    if (Classe != 0) FusionnerAppartenancesContigues(GRE::Classe, Classe, LDebut, LFin);
  }

  void DatesDuChangement() {
    TRequetesEleve* q = B->RequetesEleve();
    if (Classe != 0) {
      // Asked after the rows were rewritten, so the answer is what the pupil now has in the class
      // within D1 to D2, including days on which he was already there.
      q->GetIntervallesAppartenance(Eleve, GRE::Classe, Classe, D1.VersDate(), D2.VersDate(), true,
                                    L);
    } else {
      // For a removal the days obtained are those on which he is in no class. If 1 to 30 was asked
      // and a class still holds him from 10 to 12, L becomes 1 to 9 and 13 to 30.
      std::vector<TypeIntervalDateTime> LDansUneClasse;
      q->IntervallesAppartenanceClasse(Eleve, 0, D1.VersDate(), D2.VersDate(), true,
                                       LDansUneClasse);
      L = JoursNonCouverts(D1, D2, LDansUneClasse);
    }
    // Put in order before the next two lines, which take the front as the earliest day and the
    // back as the latest.
    L = NormaliserIntervalles(L);
    // When nothing was obtained, F and T fall back on the days asked for, so the steps that use
    // them still have bounds.
    F = L.empty() ? D1 : TJour::DepuisDate(L.front().DateDebut);
    T = L.empty() ? D2 : TJour::DepuisDate(L.back().DateFin);
  }

  void RefuserAjoutPartiel() const {
    // Entire means one single interval with the very bounds asked for. For 1 to 30, an L of 5 to
    // 30, of 1 to 9 and 13 to 30, or an empty one, is partial and is refused unless Partiel allows
    // it.
    const bool LEntier = L.size() == 1 && TJour::DepuisDate(L[0].DateDebut) == D1 &&
                         TJour::DepuisDate(L[0].DateFin) == D2;
    if (Partiel || LEntier) return;
    // The class rows are already rewritten at this point. The refusal undoes them only through the
    // transaction of the caller, so Executer must not be run outside one.
    throw EOperationNonApplicable(
        Charger(Classe != 0 ? RS_AjoutPartielNonAutorise : RS_SuppressionPartielNonAutorisee));
  }

  // The pupil leaves each part over the days he is no longer in its class.
  void RetirerDesPartiesDesClassesQuittees() const {
    TRequetesEleve* q = B->RequetesEleve();
    // The class rows were rewritten past the year's bounds the change reached.
    const TJour LDebut = DebutReecriture(F), LFin = FinReecriture(T);
    TypeTableauNumeros LParties;
    // The parts the pupil is still in, whatever their GAEV mode. They are looked for after the
    // class rows have changed, so a part can now lie outside its class.
    q->PartiesDeClasseDEleve(Eleve, TypeModeGAEV::mgTous, LDebut.VersDate(), LFin.VersDate(),
                             LParties);
    for (uint32_t p : LParties) {
      std::vector<TypeIntervalDateTime> LDansPartie, LDansClasse;
      q->IntervallesAppartenancePartieDeClasse(Eleve, p, LDebut.VersDate(), LFin.VersDate(), true,
                                               LDansPartie);
      q->GetIntervallesAppartenance(Eleve, GRE::Classe, B->XiPartieDeClasse()->GetNumeroClasse(p),
                                    LDebut.VersDate(), LFin.VersDate(), true, LDansClasse);
      // A part held from 1 to 20 whose class now ends on 10 is left from 11 to 20, while a part
      // whose class still covers it gives no interval. The withdrawal goes interval by interval,
      // so the days in class on either side of a gap are kept.
      for (const TypeIntervalDateTime& i : LDansPartie)
        for (const TypeIntervalDateTime& j : JoursNonCouverts(
                 TJour::DepuisDate(i.DateDebut), TJour::DepuisDate(i.DateFin), LDansClasse))
          RetirerEleveDePartie(B, Eleve, p, j.DateDebut, j.DateFin, false, ForcerNotes,
                               ViderParties);
    }
  }

  // The report book after the change: against the class of the year.
  void SuivreLivretScolaire(uint32_t AAvant) const {
    // The class of the year is read again here, after the change. It can be the same as before
    // even though rows have moved, and the book is still brought up to date in that case.
    const uint32_t LApres = B->RequetesEleve()->ClasseDEleveSurAnnee(Eleve);
    if (LApres == 0) {
      SupprimerDonneesLivretScolaire();
      return;
    }
    // Entries no longer in service are purged first, then those that follow from the class change
    // are made, so that the creation starts from a purged book.
    PurgerCorrespondancesLivretHorsService();
    CreerCorrespondancesLivretSuiteChangementClasse(LApres, AAvant);
  }

  void SuivreChangementClasseAnnee(uint32_t AAvant) const {
    const uint32_t LApres = B->RequetesEleve()->ClasseDEleveSurAnnee(Eleve);
    // A change that leaves the class of the year as it was, such as two weeks spent elsewhere,
    // touches neither the competences nor the delegate's status.
    if (LApres == AAvant) return;
    ServiceRequis<IServiceRelationElevePilierDeCompetence>(B)
        ->ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(Eleve, LApres, AAvant);
    // Taken from F, the first day really obtained, and not from the first day asked for.
    if (GestionDelegue) ChangerStatutDelegue(B, Eleve, false, true, F.VersDate());
  }

  void Executer() {
    // Held from the first read to the last step. A caller that already holds one, such as the
    // array and domain forms, simply nests this one inside its own.
    TGardeFairePlace LVerrou(B);
    NormaliserDates(Classe == 0, D1, D2);
    // This class of the year and the list of classes just below must be read before the rewriting.
    // Afterwards the rows no longer tell where the pupil was, and the internships, the competences
    // and the report book need to know it.
    const uint32_t LClasseAnnee = B->RequetesEleve()->ClasseDEleveSurAnnee(Eleve);
    TypeTableauNumeros LClasses;
    B->RequetesEleve()->ClassesDEleve(Eleve, D1.VersDate(), D2.VersDate(), LClasses);
    // The order from here is fixed: the rows are rewritten, the dates obtained are read from them,
    // and a partial result is refused before the steps with effects outside the class rows. The
    // two steps after the refusal need L, and the parts and the timetable need F and T.
    ReecrireAppartenancesDeClasse();
    DatesDuChangement();
    RefuserAjoutPartiel();
    MettreAJourStagesApresChangement(GRE::Classe, L, LClasses, Classe);
    RetirerDesPartiesDesClassesQuittees();
    MarquerEmploiDuTempsEleveModifie(false, F, T);
    SuivreChangementClasseAnnee(LClasseAnnee);
    NotifierChangement(KChangementClasseEleve);
    // Comes last, with the former class of the year, and runs even when
    // SuivreChangementClasseAnnee found nothing to do.
    SuivreLivretScolaire(LClasseAnnee);
  }
};

TServiceGestionRessourcesDeleve::TServiceGestionRessourcesDeleve(
    TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceGestionRessourcesDeleve::DeclarerProxies() {
  // The lambda copies this pointer to the base and doesn't capture the service itself.
  TBaseXiSco* B = FBase;
  RecenserProxy(CreerProxyServiceAssociation(
      IServiceGestionRessourcesDeleve::IID, [B](IInfoServiceInvocable* i) {
        // Each loop ties a parameter of some methods to the table its number belongs to. Methods
        // and parameters are named by strings, so the compiler doesn't notice a mismatch: a method
        // or parameter renamed in the interface must be renamed here too.
        for (const char16_t* m :
             {u"AffecterLEleveALaClasseEntreLesDates", u"AffecterLEleveALaClasseSurLeDomaine",
              u"EnleverLEleveDeSesClassesEntreLesDates", u"EnleverLEleveDeSesClassesSurLeDomaine"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroEleve", B->XiEleve());
        for (const char16_t* m : {u"AffecterLEleveALaClasseEntreLesDates",
                                  u"AffecterTableauDElevesALaClasseEntreLesDates",
                                  u"AffecterLEleveALaClasseSurLeDomaine"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroClasse", B->XiClasse());
        // For an array parameter the path goes on to .Elements, as the table concerns each number
        // in it and not the array.
        DeclarerSerialisateurNumeroArticle(i, u"AffecterTableauDElevesALaClasseEntreLesDates",
                                           u"ATableauEleves.Elements", B->XiEleve());
        for (const char16_t* m :
             {u"AffecterLEleveALaPartieEntreLesDates", u"AffecterLEleveAuxPartiesEntreLesDates",
              u"AffecterLEleveALaPartieSurLeDomaine", u"EnleverLEleveDeLaPartieEntreLesDates",
              u"EnleverLEleveDeLaPartieSurLeDomaine", u"ChangerLEleveDePartieEntreLesDates"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroEleve", B->XiEleve());
        for (const char16_t* m :
             {u"AffecterLEleveALaPartieEntreLesDates", u"AffecterLEleveALaPartieSurLeDomaine",
              u"EnleverLEleveDeLaPartieEntreLesDates", u"EnleverLEleveDeLaPartieSurLeDomaine"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroPartie", B->XiPartieDeClasse());
        DeclarerSerialisateurNumeroArticle(i, u"AffecterLEleveAuxPartiesEntreLesDates",
                                           u"ATableauParties.Elements", B->XiPartieDeClasse());
        for (const char16_t* m : {u"ViderLaPartieEntreLesDates", u"ViderLaPartieSurLeDomaine"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroPartieDeClasse", B->XiPartieDeClasse());
        for (const char16_t* m :
             {u"ViderTableauPartiesEntreLesDates", u"ViderTableauPartiesSurLeDomaine"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ATableauParties.Elements",
                                             B->XiPartieDeClasse());
        DeclarerSerialisateurNumeroArticle(i, u"EnleverTableauDElevesDeLaPartieSurLeDomaine",
                                           u"ATableauEleves.Elements", B->XiEleve());
        DeclarerSerialisateurNumeroArticle(i, u"EnleverTableauDElevesDeLaPartieSurLeDomaine",
                                           u"ANumeroPartie", B->XiPartieDeClasse());
        // Here the numbers lie deeper: each element holds a pupil and a list of parts. The two
        // paths lead to the two numbers, each with its own table.
        DeclarerSerialisateurNumeroArticle(i, u"EnleverLesElevesDesPartiesEntreLesDates",
                                           u"APartiesEleves.Elements.NumeroEleve", B->XiEleve());
        DeclarerSerialisateurNumeroArticle(i, u"EnleverLesElevesDesPartiesEntreLesDates",
                                           u"APartiesEleves.Elements.ListeParties.Elements",
                                           B->XiPartieDeClasse());
        for (const char16_t* m :
             {u"AffecterLEleveAuGroupeEntreLesDates", u"AffecterLEleveAuGroupeSurLeDomaine",
              u"AffecterLEleveAuxGroupesEntreLesDates", u"EnleverLEleveDuGroupeEntreLesDates",
              u"EnleverLEleveDuGroupeSurLeDomaine", u"ChangerLEleveDeGroupeEntreLesDates"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroEleve", B->XiEleve());
        for (const char16_t* m :
             {u"AffecterLEleveAuGroupeEntreLesDates",
              u"AffecterTableauDElevesAuGroupeEntreLesDates", u"AffecterLEleveAuGroupeSurLeDomaine",
              u"EnleverLEleveDuGroupeEntreLesDates", u"EnleverTableauDElevesDuGroupeEntreLesDates",
              u"EnleverLEleveDuGroupeSurLeDomaine", u"EnleverTableauDElevesDuGroupeSurLeDomaine"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroGroupe", B->XiGroupe());
        for (const char16_t* m : {u"AffecterTableauDElevesAuGroupeEntreLesDates",
                                  u"EnleverTableauDElevesDuGroupeEntreLesDates",
                                  u"EnleverTableauDElevesDuGroupeSurLeDomaine"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ATableauEleves.Elements", B->XiEleve());
        DeclarerSerialisateurNumeroArticle(i, u"AffecterLEleveAuxGroupesEntreLesDates",
                                           u"ATableauGroupes.Elements", B->XiGroupe());
        DeclarerSerialisateurNumeroArticle(i, u"ModifierLesElevesDuCoursGAEVSurLeDomaine",
                                           u"ANumeroCours", B->XiCours());
        for (const char16_t* p : {u"AElevesAEnlever.Elements", u"AElevesAAjouter.Elements"})
          DeclarerSerialisateurNumeroArticle(i, u"ModifierLesElevesDuCoursGAEVSurLeDomaine", p,
                                             B->XiEleve());
        // The combined assignments' resources: numbers of the table of their genre.
        const std::vector<TXiClientServeur_*> LTables =
            B->GenresAssoc()->Tables(InfoType<TypeGenreRessource>());
        // With no table for the genres, none of the parameters of these two methods is declared,
        // the pupil and the class included.
        if (!LTables.empty())
          for (const char16_t* m : {u"AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates",
                                    u"AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates"}) {
            DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroEleve", B->XiEleve());
            DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroClasse", B->XiClasse());
            // These numbers have no table of their own: the genre given in AGenreRessources says
            // which one they belong to. The size less one is the index of the last table, so three
            // tables pass 2.
            for (const char16_t* p :
                 {u"ATableauRessources.Elements", u"ATableauRessourcesNonGAEVAConserver.Elements"})
              DeclarerSerialisateurNumeroEtGenreArticle(i, m, p, int32_t(LTables.size()) - 1,
                                                        LTables, u"AGenreRessources");
          }
        for (const char16_t* p : {u"ANumeroGroupeAvant", u"ANumeroGroupeApres"})
          DeclarerSerialisateurNumeroArticle(i, u"ChangerLEleveDeGroupeEntreLesDates", p,
                                             B->XiGroupe());
        for (const char16_t* p : {u"ANumeroPartieAvant", u"ANumeroPartieApres"})
          DeclarerSerialisateurNumeroArticle(i, u"ChangerLEleveDePartieEntreLesDates", p,
                                             B->XiPartieDeClasse());
      }));
  // A second interface, recorded with a local proxy and without the serialisation set up above.
  RecenserProxy(Nouveau<TProxyServiceLocal>(IServiceIntegriteRessourcesDEleve::IID));
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin,
    bool AAccepterAjoutPartiel, bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
    std::vector<TypeIntervalDateTime>& ADatesAjoutees) {
  // Emptied before the checks, so that a call that raises leaves no dates from an earlier one.
  ADatesAjoutees.clear();
  TCustomXi::VerifierArticleExiste(FBase->XiEleve(), ANumeroEleve, false);
  // The last argument lets 0 through, which the removal methods below pass as the class. The pupil
  // is checked with false, as he has to exist.
  TCustomXi::VerifierArticleExiste(FBase->XiClasse(), ANumeroClasse, true);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // This scope is what makes the late refusal in RefuserAjoutPartiel harmless to the rows: when
  // Executer raises, the transaction is left without Valider.
  TChangementClasse c(FBase, ANumeroEleve, ANumeroClasse, TJour::DepuisDate(ADateDebut),
                      TJour::DepuisDate(ADateFin), AAccepterAjoutPartiel, AGestionEleveDelegue,
                      AForcerSuppressionNotes, true);
  c.Executer();
  LPortee.Valider();
  // Copied only once the change is validated.
  ADatesAjoutees = c.L;
}

IPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterTableauDElevesALaClasseEntreLesDates(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroClasse, TDateTime ADateDebut,
    TDateTime ADateFin, bool AAccepterAjoutPartiel, bool AGestionEleveDelegue,
    bool AForcerSuppressionNotes, const TypeOptionOperationTableau& AOption) {
  TGardeFairePlace LVerrou(FBase);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r =
      SurTableauRessourcesEleve(FBase, FBase->XiEleve(), ATableauEleves, AOption, [&](uint32_t n) {
        // The dates obtained by each pupil are not given back by the array form; the result tells
        // only which pupils failed.
        std::vector<TypeIntervalDateTime> LDates;
        AffecterLEleveALaClasseEntreLesDates(n, ANumeroClasse, ADateDebut, ADateFin,
                                             AAccepterAjoutPartiel, AGestionEleveDelegue,
                                             AForcerSuppressionNotes, LDates);
      });
  // Reached with failed pupils too when the policy goes on. Their own levels are already undone,
  // so this keeps the changes of the others.
  LPortee.Valider();
  return r;
}

namespace {

// Each week of the domain in turn, as dates clipped to the year; the loop
// ends after the week that reaches the year's last day.
template <class F>
void ParSemaineRessourcesEleve(TBaseXiSco* B, const TypeDomaine& ADomaine, F&& AOperation) {
  TParametresAnnee* an = B->ParametresAnnee();
  const TJour LDernier = TJour::DepuisDate(an->GetDerniereDate());
  for (int w = 1; w <= 55; ++w) {
    if (!ADomaine.Contient(w)) continue;
    // The year's settings translate a domain into dates, so a domain of this single week is built
    // to get its two bounds.
    TypeDomaine LSemaine;
    LSemaine.AjouterSemaine(w);
    TDateTime d1, d2;
    an->GetBornesDatesDomaine(LSemaine, d1, d2);
    // A week can stick out of the year at either end. If the year starts on a Tuesday, its first
    // week gives Tuesday to Sunday and not Monday to Sunday.
    d1 = std::max(d1.Valeur, an->GetPremiereDate().Valeur);
    d2 = std::min(d2.Valeur, an->GetDerniereDate().Valeur);
    AOperation(d1, d2);
    // Later weeks would start after the year's last day, and clipping them would give a start
    // later than the end.
    if (TJour::DepuisDate(d2) >= LDernier) break;
  }
}

}  // namespace

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, const TypeDomaine& ADomaine,
    bool AAccepterAjoutPartiel, bool AGestionEleveDelegue, bool AForcerSuppressionNotes) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(FBase);
  ParSemaineRessourcesEleve(FBase, ADomaine, [&](TDateTime d1, TDateTime d2) {
    std::vector<TypeIntervalDateTime> LDates;
    // Without partial additions nothing is caught, so one refused week raises through the loop and
    // undoes the weeks already done.
    if (!AAccepterAjoutPartiel) {
      AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, ANumeroClasse, d1, d2, false,
                                           AGestionEleveDelegue, AForcerSuppressionNotes, LDates);
      // Leaves the lambda only: the loop goes on with the next week of the domain.
      return;
    }
    // A week that fails is left as it was.
    try {
      // The dated form opens a transaction level of its own, which is what puts a failed week back
      // while the earlier ones stay. LDates is required by the call and dropped.
      AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, ANumeroClasse, d1, d2, true,
                                           AGestionEleveDelegue, AForcerSuppressionNotes, LDates);
    } catch (const Exception&) {
    }
  });
  LPortee.Valider();
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDeSesClassesEntreLesDates(
    uint32_t ANumeroEleve, TDateTime ADateDebut, TDateTime ADateFin, bool AGestionEleveDelegue,
    bool AForcerSuppressionNotes) {
  TGardeFairePlace LVerrou(FBase);
  std::vector<TypeIntervalDateTime> LDates;
  // Class 0 asks for no class. Partial removal is not accepted here, so a day on which the pupil
  // keeps a class makes the call raise and leaves his rows as they were.
  AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, 0, ADateDebut, ADateFin, false,
                                       AGestionEleveDelegue, AForcerSuppressionNotes, LDates);
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDeSesClassesSurLeDomaine(
    uint32_t ANumeroEleve, const TypeDomaine& ADomaine, bool AGestionEleveDelegue,
    bool AForcerSuppressionNotes) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(FBase);
  // The weeks are separate changes under one transaction. With no catch here, a week that can't be
  // cleared entirely undoes the whole domain.
  ParSemaineRessourcesEleve(FBase, ADomaine, [&](TDateTime d1, TDateTime d2) {
    std::vector<TypeIntervalDateTime> LDates;
    AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, 0, d1, d2, false, AGestionEleveDelegue,
                                         AForcerSuppressionNotes, LDates);
  });
  LPortee.Valider();
}

// --- Class parts.

void TServiceGestionRessourcesDeleve::AffecterLEleveALaPartieEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime ADateDebut, TDateTime ADateFin,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAffecterEleveSiSansClasse,
    bool AGestionEleveDelegue, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) {
  // The options are given by position, so their order must follow the fields of the structure. The
  // third is fixed at true for this method and is not offered to the caller.
  AjouterEleveDansPartie(FBase, ANumeroEleve, ANumeroPartie, ADateDebut, ADateFin,
                         {AAccepterAjoutPartielPourPresenceClasse, AAffecterEleveSiSansClasse, true,
                          AGestionEleveDelegue, AForcerSuppressionNotes, ASubstitutsNonBloquants});
}

IPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterLEleveAuxPartiesEntreLesDates(
    uint32_t ANumeroEleve, std::span<const uint32_t> ATableauParties, TDateTime ADateDebut,
    TDateTime ADateFin, bool AAccepterAjoutPartielPourPresenceClasse,
    bool AAffecterEleveSiSansClasse, bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
    bool ASubstitutsNonBloquants, const TypeOptionOperationTableau& AOption) {
  TGardeFairePlace LVerrou(FBase);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r = SurTableauRessourcesEleve(
      FBase, FBase->XiPartieDeClasse(), ATableauParties, AOption, [&](uint32_t p) {
        // The pupil is the same throughout and the parts vary, so the failures in the result are
        // part numbers. Parts already joined earlier in the array count when the next one is
        // tried.
        AffecterLEleveALaPartieEntreLesDates(ANumeroEleve, p, ADateDebut, ADateFin,
                                             AAccepterAjoutPartielPourPresenceClasse,
                                             AAffecterEleveSiSansClasse, AGestionEleveDelegue,
                                             AForcerSuppressionNotes, ASubstitutsNonBloquants);
      });
  LPortee.Valider();
  return r;
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaPartieSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, const TypeDomaine& ADomaine,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAffecterEleveSiSansClasse,
    bool AGestionEleveDelegue, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(FBase);
  ParSemaineRessourcesEleve(FBase, ADomaine, [&](TDateTime d1, TDateTime d2) {
    try {
      // Only the two class errors can be passed over, and only when partial presence is accepted.
      // Another failure, such as a refusal over notes, raises and undoes every week.
      AffecterLEleveALaPartieEntreLesDates(ANumeroEleve, ANumeroPartie, d1, d2,
                                           AAccepterAjoutPartielPourPresenceClasse,
                                           AAffecterEleveSiSansClasse, AGestionEleveDelegue,
                                           AForcerSuppressionNotes, ASubstitutsNonBloquants);
    } catch (const EErreurSansClasse&) {
      if (!AAccepterAjoutPartielPourPresenceClasse) throw;
    } catch (const EErreurClasse&) {
      if (!AAccepterAjoutPartielPourPresenceClasse) throw;
    }
  });
  LPortee.Valider();
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDeLaPartieEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime ADateDebut, TDateTime ADateFin,
    bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes) {
  // The last argument is the one to which TChangementClasse gives its ViderParties; a direct
  // withdrawal sets it to true.
  RetirerEleveDePartie(FBase, ANumeroEleve, ANumeroPartie, ADateDebut, ADateFin,
                       AEnleverAPartirDerniereNote, AForcerSuppressionNotes, true);
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDeLaPartieSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, const TypeDomaine& ADomaine,
    bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes) {
  // Checked here as well as week by week, so a wrong number is refused even when the domain holds
  // no week.
  TCustomXi::VerifierArticleExiste(FBase->XiPartieDeClasse(), ANumeroPartie, false);
  TCustomXi::VerifierArticleExiste(FBase->XiEleve(), ANumeroEleve, false);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(FBase);
  // From the day after the last note in the part over the domain.
  TJour N = TJour::SansDebut();
  // N is worked out once over the whole domain. With a last note on the Wednesday of week 10, N is
  // that Thursday: week 9 is skipped, week 10 is left from Thursday on, and week 11 in full.
  if (AEnleverAPartirDerniereNote) {
    TDateTime d1, d2;
    FBase->ParametresAnnee()->GetBornesDatesDomaine(ADomaine, d1, d2);
    const uint32_t LPartie[] = {ANumeroPartie};
    // A passing object, used to ask the question. Its false for forcing notes has no part in the
    // removal, which gets AForcerSuppressionNotes below.
    const TJour o = TAppartenancesEleve(FBase, ANumeroEleve, false)
                        .DerniereNoteOuEvaluation(GRE::PartieDivision, LPartie,
                                                  TJour::DepuisDate(d1), TJour::DepuisDate(d2));
    if (!o.EstSansDebut()) N = o.Lendemain();
  }
  ParSemaineRessourcesEleve(FBase, ADomaine, [&](TDateTime d1, TDateTime d2) {
    // A week that ends before N lies wholly on the side to be kept.
    if (TJour::DepuisDate(d2) < N) return;
    // The last-note option is passed as false because N already accounts for it. Left on, each
    // week would look for the last note within its own days and not over the domain.
    EnleverLEleveDeLaPartieEntreLesDates(ANumeroEleve, ANumeroPartie,
                                         std::max(N.VersDate().Valeur, d1.Valeur), d2, false,
                                         AForcerSuppressionNotes);
  });
  LPortee.Valider();
}

IPtr<IResultat> TServiceGestionRessourcesDeleve::ViderLaPartieEntreLesDates(
    uint32_t ANumeroPartieDeClasse, TDateTime ADateDebut, TDateTime ADateFin,
    bool AForcerSuppressionNotes, const TypeOptionOperationTableau& AOption) {
  TCustomXi::VerifierArticleExiste(FBase->XiPartieDeClasse(), ANumeroPartieDeClasse, false);
  TGardeFairePlace LVerrou(FBase);
  // The pupils are listed before any of them is removed, so the list doesn't shrink while it is
  // being walked. A pupil present on some of the days only is in it too.
  TypeTableauNumeros LEleves;
  FBase->RequetesEleve()->ElevesDePartieDeClasse(ANumeroPartieDeClasse, TypeModeGAEV::mgTous,
                                                 ADateDebut, ADateFin, LEleves);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r =
      SurTableauRessourcesEleve(FBase, FBase->XiEleve(), LEleves, AOption, [&](uint32_t e) {
        // The last-note option stays false: emptying a part doesn't stop at a note, and
        // AForcerSuppressionNotes says what may be done with those in the way.
        EnleverLEleveDeLaPartieEntreLesDates(e, ANumeroPartieDeClasse, ADateDebut, ADateFin, false,
                                             AForcerSuppressionNotes);
      });
  LPortee.Valider();
  return r;
}

void TServiceGestionRessourcesDeleve::ChangerLEleveDePartieEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroPartieAvant, uint32_t ANumeroPartieApres,
    TDateTime ADateDebut, TDateTime ADateFin, bool AForcerSuppressionNotes,
    bool ASubstitutsNonBloquants) {
  TCustomXi::VerifierArticleExiste(FBase->XiEleve(), ANumeroEleve, false);
  TCustomXi::VerifierArticleExiste(FBase->XiPartieDeClasse(), ANumeroPartieAvant, false);
  // The part to join may be 0, which makes the call a plain departure from the former one.
  TCustomXi::VerifierArticleExiste(FBase->XiPartieDeClasse(), ANumeroPartieApres, true);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(FBase);
  const TAppartenancesEleve A(FBase, ANumeroEleve, AForcerSuppressionNotes);
  TJour A1 = TJour::DepuisDate(ADateDebut), A2 = TJour::DepuisDate(ADateFin);
  // Two pairs of bounds from the same dates: A1 and A2 for leaving, B1 and B2 for joining.
  // NormaliserDates takes true for a removal and false for an assignment, so the two can come out
  // different.
  TJour B1 = A1, B2 = A2;
  A.NormaliserDates(true, A1, A2);
  A.NormaliserDates(ANumeroPartieApres == 0, B1, B2);
  TXiRelationGroupeComposante* tg = FBase->XiRelationGroupeComposante();
  for (uint32_t p : {ANumeroPartieAvant, ANumeroPartieApres}) {
    if (!p) continue;
    // The notes of the groups that contain either part are dealt with before the pupil moves. A
    // part can belong to several groups, and each is found through its relations.
    for (uint32_t n : tg->ListerRelationsDeComposante(p, GRE::PartieDivision))
      A.ControlerEtSupprimerNotes(GRE::Groupe, tg->Article(n).NumeroGroupe, B1, B2);
  }
  // A pupil who has no row in the former part over the dates is not withdrawn from it, and still
  // joins the new one.
  if (!A.Lignes(GRE::PartieDivision, ANumeroPartieAvant, A1, A2).empty())
    EnleverLEleveDeLaPartieEntreLesDates(ANumeroEleve, ANumeroPartieAvant, A1.VersDate(),
                                         A2.VersDate(), false, AForcerSuppressionNotes);
  // The three false values accept no partial presence in the class, no assignment to the class
  // when he has none, and no handling of the delegate. A failure here also brings back the
  // departure above, as both are in one transaction.
  if (ANumeroPartieApres != 0)
    AffecterLEleveALaPartieEntreLesDates(ANumeroEleve, ANumeroPartieApres, B1.VersDate(),
                                         B2.VersDate(), false, false, false,
                                         AForcerSuppressionNotes, ASubstitutsNonBloquants);
  LPortee.Valider();
}

void TServiceGestionRessourcesDeleve::TraiterLesRessourcesDesElevesPourFabricationBaseExempleMv(
    TDateTime ADecalage, TDateTime AAncienneDerniereDate, TDateTime ADerniereDate) {
  DecalerAppartenancesPourBaseExemple(FBase, ADecalage, AAncienneDerniereDate, ADerniereDate);
}

void TServiceGestionRessourcesDeleve::AnalyserAjoutEleveDansPartie(
    uint32_t ANumeroEleve, uint32_t ANumeroPartie, TDateTime ADateDebut, TDateTime ADateFin,
    bool AAccepterAjoutPartielPourPresenceClasse, bool& ADatesIncoherentes, bool& ASansClasse,
    bool& AMauvaiseClasse, std::vector<uint32_t>& APartiesBloquantes,
    std::vector<uint32_t>& APartiesSubstituts,
    std::vector<TypeIntervalDateTime>& AIntervallesBloquants,
    std::vector<TypeIntervalDateTime>& AIntervallesSubstituts,
    TDateTime& ADateDerniereNoteBloquantes, TDateTime& ADateDerniereNoteSubstituts,
    bool& ADatesModifiees, bool& APresencePartielleClasse) {
  // The qualified name is needed: inside the class, the plain one would find this method and not
  // the free function. The method has no analysis of its own and only spreads the structure over
  // the output parameters.
  TAnalyseAjoutPartie a =
      tessaron::AnalyserAjoutEleveDansPartie(FBase, ANumeroEleve, ANumeroPartie, ADateDebut,
                                             ADateFin, AAccepterAjoutPartielPourPresenceClasse);
  ADatesIncoherentes = a.DatesIncoherentes;
  ASansClasse = a.SansClasse;
  AMauvaiseClasse = a.MauvaiseClasse;
  // The lists can be moved since a is a local object that nobody reads afterwards.
  APartiesBloquantes = std::move(a.PartiesBloquantes);
  APartiesSubstituts = std::move(a.PartiesSubstituts);
  AIntervallesBloquants = std::move(a.IntervallesBloquants);
  AIntervallesSubstituts = std::move(a.IntervallesSubstituts);
  ADateDerniereNoteBloquantes = a.DateDerniereNoteBloquantes;
  ADateDerniereNoteSubstituts = a.DateDerniereNoteSubstituts;
  ADatesModifiees = a.DatesModifiees;
  APresencePartielleClasse = a.PresencePartielleClasse;
}

// --- Groups.

void TServiceGestionRessourcesDeleve::AffecterLEleveAuGroupeEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADateEntree, TDateTime ADateSortie,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAutoriserCreationParties,
    bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) {
  TAjoutGroupe a;
  // One interval is given, with its ends brought to whole days through TJour. The last option is
  // false for a real addition; SimulerAjoutEleveAuGroupe passes true in its place. The details
  // gathered in the TAjoutGroupe are dropped.
  AjouterEleveAuGroupeSurIntervalles(
      FBase, ANumeroGroupe, ANumeroEleve,
      {{TJour::DepuisDate(ADateEntree).VersDate(), TJour::DepuisDate(ADateSortie).VersDate()}},
      {AAutoriserCreationParties, ASubstitutsNonBloquants, AAccepterAjoutPartielPourPresenceClasse,
       AForcerSuppressionNotes, false},
      a);
}

IPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterTableauDElevesAuGroupeEntreLesDates(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, TDateTime ADateEntree,
    TDateTime ADateSortie, bool AAccepterAjoutPartielPourPresenceClasse,
    bool AAutoriserCreationParties, bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants,
    TypeCausesRefusAjoutEleveGroupe& ACausesRefus, const TypeOptionOperationTableau& AOption) {
  // Emptied first, because the causes of all the pupils are added up in it.
  ACausesRefus = {};
  TGardeFairePlace LVerrou(FBase);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r =
      SurTableauRessourcesEleve(FBase, FBase->XiEleve(), ATableauEleves, AOption, [&](uint32_t e) {
        // The causes of a pupil that fails count too.
        TAjoutGroupe a;
        // The helper is called directly and not through the single form, which would drop the
        // causes. The TAjoutGroupe stands outside the try so that what was filled in before a
        // failure can still be read in the handler.
        try {
          AjouterEleveAuGroupeSurIntervalles(
              FBase, ANumeroGroupe, e,
              {{TJour::DepuisDate(ADateEntree).VersDate(),
                TJour::DepuisDate(ADateSortie).VersDate()}},
              {AAutoriserCreationParties, ASubstitutsNonBloquants,
               AAccepterAjoutPartielPourPresenceClasse, AForcerSuppressionNotes, false},
              a);
        } catch (...) {
          ACausesRefus = ACausesRefus + a.Causes;
          // Raised again so that the frame undoes this pupil's level and records him as failed.
          throw;
        }
        ACausesRefus = ACausesRefus + a.Causes;
      });
  LPortee.Valider();
  return r;
}

void TServiceGestionRessourcesDeleve::AffecterLEleveAuGroupeSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe, const TypeDomaine& ADomaine,
    bool AAccepterAjoutPartielPourPresenceClasse, bool AAutoriserCreationParties,
    bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(FBase);
  // No error is caught, unlike in the forms for classes and parts: a week that fails raises and
  // undoes the domain, even with partial presence accepted.
  ParSemaineRessourcesEleve(FBase, ADomaine, [&](TDateTime d1, TDateTime d2) {
    AffecterLEleveAuGroupeEntreLesDates(
        ANumeroEleve, ANumeroGroupe, d1, d2, AAccepterAjoutPartielPourPresenceClasse,
        AAutoriserCreationParties, AForcerSuppressionNotes, ASubstitutsNonBloquants);
  });
  LPortee.Valider();
}

IPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterLEleveAuxGroupesEntreLesDates(
    uint32_t ANumeroEleve, std::span<const uint32_t> ATableauGroupes, TDateTime ADateEntree,
    TDateTime ADateSortie, bool AAccepterAjoutPartielPourPresenceClasse,
    bool AAutoriserCreationPartiesNonGAEV, bool AForcerSuppressionNotes,
    bool ASubstitutsNonBloquants, const TypeOptionOperationTableau& AOption) {
  TGardeFairePlace LVerrou(FBase);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r = SurTableauRessourcesEleve(
      FBase, FBase->XiGroupe(), ATableauGroupes, AOption, [&](uint32_t g) {
        // The leave to create parts is withdrawn group by group. With the option true, a GAEV
        // group still gets false, while an ordinary group in the same array gets true.
        AffecterLEleveAuGroupeEntreLesDates(
            ANumeroEleve, g, ADateEntree, ADateSortie, AAccepterAjoutPartielPourPresenceClasse,
            AAutoriserCreationPartiesNonGAEV && !FBase->RequetesEleve()->EstGroupeGAEV(g),
            AForcerSuppressionNotes, ASubstitutsNonBloquants);
      });
  LPortee.Valider();
  return r;
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDuGroupeEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe, TDateTime ADateDebut, TDateTime ADateFin,
    bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes) {
  EnleverEleveDuGroupe(FBase, ANumeroEleve, ANumeroGroupe, ADateDebut, ADateFin,
                       AEnleverAPartirDerniereNote, AForcerSuppressionNotes);
}

IPtr<IResultat> TServiceGestionRessourcesDeleve::EnleverTableauDElevesDuGroupeEntreLesDates(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, TDateTime ADateDebut,
    TDateTime ADateFin, bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
    const TypeOptionOperationTableau& AOption) {
  TGardeFairePlace LVerrou(FBase);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r =
      SurTableauRessourcesEleve(FBase, FBase->XiEleve(), ATableauEleves, AOption, [&](uint32_t e) {
        // The last-note option is applied inside the single form, so each pupil leaves from the
        // day after his own last note and not from a common date.
        EnleverLEleveDuGroupeEntreLesDates(e, ANumeroGroupe, ADateDebut, ADateFin,
                                           AEnleverAPartirDerniereNote, AForcerSuppressionNotes);
      });
  LPortee.Valider();
  return r;
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDuGroupeSurLeDomaine(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe, const TypeDomaine& ADomaine,
    bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(FBase);
  TJour N = TJour::SansDebut();
  // Asked once over the domain, for the same reason as for a part: a week on its own would know
  // only its own notes.
  if (AEnleverAPartirDerniereNote) {
    TDateTime d1, d2;
    FBase->ParametresAnnee()->GetBornesDatesDomaine(ADomaine, d1, d2);
    const uint32_t LGroupe[] = {ANumeroGroupe};
    const TJour o = TAppartenancesEleve(FBase, ANumeroEleve, false)
                        .DerniereNoteOuEvaluation(GRE::Groupe, LGroupe, TJour::DepuisDate(d1),
                                                  TJour::DepuisDate(d2));
    // N is never earlier than the domain's first day: without a note it is d1 itself, and with one
    // on the 14th it is the 15th. Without the option N stays without beginning and no week is
    // skipped.
    N = std::max(o.EstSansDebut() ? TJour::SansDebut() : o.Lendemain(), TJour::DepuisDate(d1));
  }
  ParSemaineRessourcesEleve(FBase, ADomaine, [&](TDateTime d1, TDateTime d2) {
    // Weeks that end before N are kept; the one that contains N is left from N on.
    if (TJour::DepuisDate(d2) < N) return;
    EnleverLEleveDuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupe,
                                       std::max(N.VersDate().Valeur, d1.Valeur), d2, false,
                                       AForcerSuppressionNotes);
  });
  LPortee.Valider();
}

void TServiceGestionRessourcesDeleve::SimulerAjoutEleveAuGroupe(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupe,
    std::span<const TypeIntervalDateTime> AIntervalles, bool AAutoriserCreationParties,
    bool ASubstitutsNonBloquants, bool AForcerSuppressionNotes, bool& APartieCreee,
    TypeCausesRefusAjoutEleveGroupe& ACausesRefus, std::vector<uint32_t>& APartiesBloquantes,
    std::vector<uint32_t>& APartiesSubstituts, std::vector<TypeIntervalDateTime>& ADatesAjoutees) {
  // Filled by the helper and then copied to the output parameters, so the caller learns what would
  // block the addition.
  TAjoutGroupe r;
  // Partial presence is set to true whatever the caller does, so that the dates that are possible
  // come back and not just a refusal. The final true is what sets the simulation apart from the
  // real additions above.
  AjouterEleveAuGroupeSurIntervalles(
      FBase, ANumeroGroupe, ANumeroEleve,
      TIntervalDatetimeDynArray(AIntervalles.begin(), AIntervalles.end()),
      {AAutoriserCreationParties, ASubstitutsNonBloquants, true, AForcerSuppressionNotes, true}, r);
  APartieCreee = r.PartieCreee;
  ACausesRefus = r.Causes;
  APartiesBloquantes = std::move(r.PartiesBloquantes);
  APartiesSubstituts = std::move(r.PartiesSubstituts);
  ADatesAjoutees = std::move(r.DatesAjoutees);
}

void TServiceGestionRessourcesDeleve::ChangerLEleveDeGroupeEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroGroupeAvant, uint32_t ANumeroGroupeApres,
    TDateTime ADateDebut, TDateTime ADateFin, bool AAccepterAjoutPartielPourPresenceClasse,
    bool AAutoriserCreationParties, bool AChangerAPartirDerniereNote, bool AForcerSuppressionNotes,
    bool ASubstitutsNonBloquants) {
  TCustomXi::VerifierArticleExiste(FBase->XiEleve(), ANumeroEleve, false);
  TCustomXi::VerifierArticleExiste(FBase->XiGroupe(), ANumeroGroupeAvant, false);
  TCustomXi::VerifierArticleExiste(FBase->XiGroupe(), ANumeroGroupeApres, true);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(FBase);
  const TAppartenancesEleve A(FBase, ANumeroEleve, AForcerSuppressionNotes);
  // R1 and R2 bound the departure, P1 and P2 the arrival, normalised with the flag for a removal
  // and for an assignment.
  TJour R1 = TJour::DepuisDate(ADateDebut), R2 = TJour::DepuisDate(ADateFin);
  TJour P1 = R1, P2 = R2;
  A.NormaliserDates(true, R1, R2);
  A.NormaliserDates(false, P1, P2);
  TXiRelationGroupeComposante* tg = FBase->XiRelationGroupeComposante();
  TRequetesEleve* q = FBase->RequetesEleve();
  TypeTableauNumeros LClasses;
  q->ClassesDEleve(ANumeroEleve, R1.VersDate(), R2.VersDate(), LClasses);
  // A pupil who is in the former group because his whole class is can't be taken out of it alone.
  // If the group is made of class 5 and part 12, a pupil of class 5 is refused, and one who
  // belongs through part 12 goes on to the withdrawal.
  for (uint32_t k : tg->ListerClassesDuGroupe(ANumeroGroupeAvant))
    if (std::find(LClasses.begin(), LClasses.end(), k) != LClasses.end())
      throw EResultat(Nouveau<TResultatBaseModificationImpossible>());
  // Leaves each part of the former group and passes that group along. Parts are not emptied at
  // this point: the arrival in the new group may need one of them, and the sweep at the end deals
  // with those left empty.
  for (uint32_t p : tg->ListerPartiesDuGroupe(ANumeroGroupeAvant))
    RetirerEleveDePartie(FBase, ANumeroEleve, p, R1.VersDate(), R2.VersDate(),
                         AChangerAPartirDerniereNote, AForcerSuppressionNotes, false,
                         {ANumeroGroupeAvant});
  if (ANumeroGroupeApres != 0)
    AffecterLEleveAuGroupeEntreLesDates(ANumeroEleve, ANumeroGroupeApres, P1.VersDate(),
                                        P2.VersDate(), AAccepterAjoutPartielPourPresenceClasse,
                                        AAutoriserCreationParties, AForcerSuppressionNotes,
                                        ASubstitutsNonBloquants);
  // The old group's notes now outside the pupil's membership of it.
  const uint32_t LAvant[] = {ANumeroGroupeAvant};
  // Looked for after both moves, since joining the new group can also change what the pupil keeps
  // of the former one.
  const TJour m = A.DerniereNoteOuEvaluation(GRE::Groupe, LAvant, R1, R2);
  if (!m.EstSansDebut()) {
    TIntervalDatetimeDynArray LDansGroupe;
    // Membership is asked for the single day of that last note. If he is still in the group that
    // day, as can happen when he changes from his last note on, the notes have their place and
    // stay. If not, they are checked and deleted over the departure's dates.
    q->IntervallesAppartenanceComposantes(ANumeroEleve, ANumeroGroupeAvant, m.VersDate(),
                                          m.VersDate(), true, LDansGroupe);
    if (LDansGroupe.empty()) A.ControlerEtSupprimerNotes(GRE::Groupe, ANumeroGroupeAvant, R1, R2);
  }
  // Stays empty when there is no new group, and the internships are then told of a departure with
  // no days obtained elsewhere.
  TIntervalDatetimeDynArray LDansApres;
  if (ANumeroGroupeApres != 0)
    q->IntervallesAppartenanceComposantes(ANumeroEleve, ANumeroGroupeApres, P1.VersDate(),
                                          P2.VersDate(), true, LDansApres);
  A.MettreAJourStagesApresChangement(GRE::Groupe, LDansApres, LAvant, ANumeroGroupeApres);
  // Goes through all the parts of the base and not just those of the two groups. It stays inside
  // the transaction, so a failure here undoes the change as well.
  for (uint32_t p : FBase->XiPartieDeClasse()->GetNumerosArticles())
    A.SupprimerPartieMalveroVide(p);
  LPortee.Valider();
}

namespace {

bool ContientRessourcesEleve(std::span<const uint32_t> AListe, uint32_t AValeur) {
  return std::find(AListe.begin(), AListe.end(), AValeur) != AListe.end();
}

// A part can be a component of several groups, or of none, in which case the list is empty and the
// loops over it do nothing.
std::vector<uint32_t> GroupesDeLaComposante(TBaseXiSco* B, uint32_t APartie) {
  std::vector<uint32_t> r;
  TXiRelationGroupeComposante* tg = B->XiRelationGroupeComposante();
  for (uint32_t n : tg->ListerRelationsDeComposante(APartie, GRE::PartieDivision))
    r.push_back(tg->Article(n).NumeroGroupe);
  return r;
}

// The course's GAEV parts of the pupil's classes over the weeks, with the
// weeks each takes part in the course.
std::vector<std::pair<uint32_t, TypeDomaine>> PartiesGAEVDuCoursPourLEleve(
    TBaseXiSco* B, uint32_t ACours, uint32_t AEleve, const TypeDomaine& ADomaine) {
  // The classes are looked up between the first and last day of the domain, so a class left
  // halfway still counts.
  TDateTime d1, d2;
  B->ParametresAnnee()->GetBornesDatesDomaine(ADomaine, d1, d2);
  TypeTableauNumeros LClasses;
  B->RequetesEleve()->ClassesDEleve(AEleve, d1, d2, LClasses);
  std::vector<std::pair<uint32_t, TypeDomaine>> r;
  TXiRelationCoursRessource* t = B->XiRelationCoursRessource();
  for (uint32_t n : t->ListerRelationsDuCoursDeGenre(ACours, GRE::PartieDivision)) {
    const TypeRelationCoursRessource& x = t->Article(n);
    // Kept only if it is a GAEV part and its class is one of the pupil's; the course can also have
    // parts of classes he isn't in.
    if (!B->XiPartieDeClasse()->EstPartieGaev(x.NumeroRessource) ||
        !ContientRessourcesEleve(LClasses,
                                 B->XiPartieDeClasse()->GetNumeroClasse(x.NumeroRessource)))
      continue;
    // The weeks common to the relation and the domain: a part in the course for weeks 1 to 10,
    // asked over 5 to 20, gives 5 to 10. A part with no week in common is left out.
    const TypeDomaine w = x.DomaineRelation * ADomaine;
    if (!w.EstVide()) r.emplace_back(x.NumeroRessource, w);
  }
  return r;
}

// The timetable marks of the whole operation buffered and written once, at
// Liberer (before the commit) or, when it raises, on leaving the scope.
class TTamponMarques {
 public:
  explicit TTamponMarques(TBaseXiSco* ABase)
      : FMarques(ServiceRecense<IServiceModificationRessource>(ABase)) {
    // Without the service the object does nothing. The flag filled in here must be handed back at
    // the release, because buffers nest: the form for several intervals holds one while each
    // interval it runs opens another.
    if (FMarques) FMarques->BufferiserModifRessource(FDejaEnCours);
  }
  // A destructor that lets an exception out while another is in flight ends the program, so
  // whatever Liberer raises stops here.
  ~TTamponMarques() {
    try {
      Liberer();
    } catch (...) {
      // Leaving already: the caller's rollback undoes what was written.
    }
  }
  // Two copies would each release the same buffer.
  TTamponMarques(const TTamponMarques&) = delete;
  TTamponMarques& operator=(const TTamponMarques&) = delete;
  void Liberer() {
    if (!FMarques) return;
    // The pointer is moved out before the release, so the destructor's later call finds nothing
    // and returns, even when the release has raised.
    const IPtr<IServiceModificationRessource> s = std::move(FMarques);
    s->LibererBufferModifRessource(FDejaEnCours);
  }

 private:
  IPtr<IServiceModificationRessource> FMarques;
  bool FDejaEnCours = false;
};

// An assessment of a group the pupil leaves with the notation periods of
// his attachment to it, given back once he is that class's only pupil in
// the group again.
struct TPeriodesDevoir {
  uint32_t Devoir = 0;
  uint32_t Principale = 0, Secondaire = 0;
};

std::vector<TPeriodesDevoir> PeriodesDesDevoirsDuGroupe(TBaseXiSco* B, uint32_t E, uint32_t G,
                                                        TDateTime ADebut, TDateTime AFin) {
  std::vector<TPeriodesDevoir> r;
  TXiDevoir* td = B->XiDevoir();
  TRequetesServiceNotation* q = B->RequetesServiceNotation();
  for (uint32_t d : B->RequetesDevoir()->DevoirsDuGroupe(G)) {
    const double LDate = td->Article(d).DateDevoir.Valeur;
    TypeRelationDevoirService x;
    uint32_t n = 0;
    // Assessments dated outside the bounds, and those to which the pupil has no attachment, are
    // left out. Both end days are included.
    if (LDate < ADebut.Valeur || LDate > AFin.Valeur ||
        !q->ChercherRelationDevoirDeLEleve(E, d, x, n))
      continue;
    // The periods are copied as values, since the attachment they come from may be gone by the
    // time they are given back.
    r.push_back({d, x.NumeroPeriodeNotationPrincipale, x.NumeroPeriodeNotationSecondaire});
  }
  return r;
}

void RendrePeriodesDesDevoirs(TBaseXiSco* B, uint32_t E, uint32_t C, uint32_t G,
                              const std::vector<TPeriodesDevoir>& APeriodes) {
  if (APeriodes.empty()) return;
  TypeTableauNumeros LEleves;
  B->RequetesEleve()->ElevesDeClasseDansGroupeSurAnnee(C, G, LEleves);
  // With a classmate also in the group, or with the pupil himself no longer there, nothing is
  // written.
  if (LEleves.size() != 1) return;
  IPtr<IServiceRelationDevoirService> s = ServiceRequis<IServiceRelationDevoirService>(B);
  for (const TPeriodesDevoir& p : APeriodes) {
    // The attachment is searched again and the number read earlier is not reused: leaving and
    // joining the group may have replaced it by another. An assessment to which he is no longer
    // attached is skipped.
    TypeRelationDevoirService x;
    uint32_t n = 0;
    if (!B->RequetesServiceNotation()->ChercherRelationDevoirDeLEleve(E, p.Devoir, x, n)) continue;
    s->ModifierPeriodePrincipale(n, p.Principale);
    s->ModifierPeriodeSecondaire(n, p.Secondaire);
  }
}

}  // namespace

void TServiceGestionRessourcesDeleve::ModifierLesElevesDuCoursGAEVSurLeDomaine(
    uint32_t ANumeroCours, const TypeDomaine& ADomaineModification,
    std::span<const uint32_t> AElevesAEnlever, std::span<const uint32_t> AElevesAAjouter,
    bool AForcerSuppressionNotes) {
  TCustomXi::VerifierArticleExiste(FBase->XiCours(), ANumeroCours, false);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(FBase);
  TRequetesCoursDEleve* q = FBase->RequetesCoursDEleve();
  // Removals come before additions, so a pupil named in both lists ends up in the course.
  for (uint32_t e : AElevesAEnlever) {
    TypeRessourcesEleveDansCours LRessources;
    bool LChevauchement = false;
    // Two cases leave the pupil as he is and raise nothing: no GAEV resource of his is found in
    // the course, or the query reports an overlap, in which case what it found is not used.
    if (!q->RessourcesDeLEleveDansLeCours(TypeDateEffet{}, ANumeroCours, e, ADomaineModification,
                                          LRessources, TypeModeGAEV::mgSeulementGAEV, false, false,
                                          LChevauchement) ||
        LChevauchement)
      continue;
    for (const TypeRessourceEleveDansCours& r : LRessources)
      if (r.Genre == GRE::PartieDivision)
        EnleverLEleveDeLaPartieSurLeDomaine(e, r.Numero, ADomaineModification * r.Semaines, false,
                                            AForcerSuppressionNotes);
  }
  for (uint32_t e : AElevesAAjouter) {
    const auto LParties =
        PartiesGAEVDuCoursPourLEleve(FBase, ANumeroCours, e, ADomaineModification);
    // With a single candidate part the pupil joins it over the whole domain, even if the part has
    // fewer weeks in the course. With two, say for weeks 5 to 10 and 11 to 20, each is joined for
    // its own weeks only, so he isn't put in both at once.
    for (const auto& [p, w] : LParties)
      AffecterLEleveALaPartieSurLeDomaine(e, p, LParties.size() == 1 ? ADomaineModification : w,
                                          true, false, false, AForcerSuppressionNotes, false);
  }
  // One mark for the whole operation, made inside the transaction so that it is undone with the
  // rest.
  TAppartenancesEleve::NotifierChangement(KChangementCoursGAEV);
  LPortee.Valider();
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, const TypeGenreRessource& AGenreRessources,
    std::span<const uint32_t> ATableauRessources, TDateTime ADateDebut, TDateTime ADateFin,
    bool AAccepterAjoutClassePartiel, bool AAutoriserCreationPartiesNonGAEV,
    bool AAjoutGroupesPossibles, bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
    bool ASubstitutsNonBloquants, bool AConserverGroupesGAEVSiPasChangementClasse,
    std::span<const uint32_t> ATableauRessourcesNonGAEVAConserver,
    std::vector<TypeIntervalDateTime>& ADatesAjoutees) {
  ADatesAjoutees.clear();
  TCustomXi::VerifierArticleExiste(FBase->XiEleve(), ANumeroEleve, false);
  TCustomXi::VerifierArticleExiste(FBase->XiClasse(), ANumeroClasse, true);
  const bool LGroupes = AGenreRessources == GRE::Groupe;
  // A single genre applies to both arrays of numbers. It is tested before the transaction is
  // opened, as a number can't be interpreted without it.
  if (!LGroupes && AGenreRessources != GRE::PartieDivision)
    throw EOperationNonApplicable(Charger(RS_GenreRessourcesNonGere));
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(FBase);
  // Declared after the transaction and so destroyed before it: when an exception passes, the
  // buffer is released first and the rollback then covers the marks it wrote.
  TTamponMarques LMarques(FBase);
  const TAppartenancesEleve A(FBase, ANumeroEleve, AForcerSuppressionNotes);
  TJour P1 = TJour::DepuisDate(ADateDebut), P2 = TJour::DepuisDate(ADateFin);
  A.NormaliserDates(false, P1, P2);
  // The groups concerned: those of the resources the pupil is in now.
  TypeTableauNumeros LActuels;
  // Read before the class change, which can take the pupil out of groups that he gets back further
  // down.
  FBase->RequetesEleve()->GroupesDEleve(ANumeroEleve, TypeModeGAEV::mgTous, P1.VersDate(),
                                        P2.VersDate(), LActuels);
  // Each group appears once. A group number counts as it is and a part stands for the groups it is
  // a component of. Groups he isn't in now are left out, as he has no notes or periods there to
  // look after.
  std::vector<uint32_t> LConcernes;
  for (std::span<const uint32_t> t : {ATableauRessources, ATableauRessourcesNonGAEVAConserver})
    for (uint32_t r : t)
      for (uint32_t g : LGroupes ? std::vector<uint32_t>{r} : GroupesDeLaComposante(FBase, r))
        if (ContientRessourcesEleve(LActuels, g) && !ContientRessourcesEleve(LConcernes, g))
          LConcernes.push_back(g);
  // The notation periods must be noted now, as leaving a group can lose the attachments that hold
  // them. RendrePeriodes puts them back after the return, and ignores a group that isn't in this
  // map.
  std::map<uint32_t, std::vector<TPeriodesDevoir>> LPeriodes;
  for (uint32_t g : LConcernes)
    LPeriodes[g] = PeriodesDesDevoirsDuGroupe(FBase, ANumeroEleve, g, ADateDebut, ADateFin);
  const auto RendrePeriodes = [&](uint32_t g) {
    if (const auto it = LPeriodes.find(g); it != LPeriodes.end())
      RendrePeriodesDesDevoirs(FBase, ANumeroEleve, ANumeroClasse, g, it->second);
  };
  // The false keeps parts that the class change leaves without pupils, because the loop below may
  // put him back into one of them. The dates are those already normalised above.
  TChangementClasse c(FBase, ANumeroEleve, ANumeroClasse, P1, P2, AAccepterAjoutClassePartiel,
                      AGestionEleveDelegue, AForcerSuppressionNotes, false);
  c.Executer();
  // Groups and parts are placed only on the days obtained in the class, interval by interval. If 1
  // to 30 was asked and 5 to 30 obtained, nothing is joined from 1 to 4.
  for (const TypeIntervalDateTime& i : c.L) {
    TypeTableauNumeros LParties;
    FBase->RequetesEleve()->PartiesDeClasseDEleve(ANumeroEleve,
                                                  AConserverGroupesGAEVSiPasChangementClasse
                                                      ? TypeModeGAEV::mgSansGAEV
                                                      : TypeModeGAEV::mgTous,
                                                  i.DateDebut, i.DateFin, LParties);
    for (uint32_t f : LParties) {
      // With groups, a part is kept when one of its groups is in the array to keep; those of the
      // groups to be joined are left and joined again. With parts, being in either array is
      // enough. When GAEV groups are to be kept, the query above has already left their parts out.
      const bool LGardee =
          LGroupes ? std::ranges::any_of(GroupesDeLaComposante(FBase, f),
                                         [&](uint32_t g) {
                                           return ContientRessourcesEleve(
                                               ATableauRessourcesNonGAEVAConserver, g);
                                         })
                   : ContientRessourcesEleve(ATableauRessources, f) ||
                         ContientRessourcesEleve(ATableauRessourcesNonGAEVAConserver, f);
      // The groups concerned go along with the withdrawal, in the place where
      // ChangerLEleveDeGroupeEntreLesDates gives the group being left.
      if (!LGardee)
        RetirerEleveDePartie(FBase, ANumeroEleve, f, i.DateDebut, i.DateFin, false,
                             AForcerSuppressionNotes, false, LConcernes);
    }
    for (uint32_t r : ATableauRessources) {
      // The try is inside the loop, so with AAjoutGroupesPossibles one resource that can't be
      // joined doesn't stop the following ones.
      try {
        if (LGroupes) {
          AffecterLEleveAuGroupeEntreLesDates(
              ANumeroEleve, r, i.DateDebut, i.DateFin, true,
              AAutoriserCreationPartiesNonGAEV && !FBase->RequetesEleve()->EstGroupeGAEV(r),
              AForcerSuppressionNotes, ASubstitutsNonBloquants);
          // Only after the pupil is back in the group, since the periods are given back on the
          // attachments he has there now.
          RendrePeriodes(r);
        } else {
          AffecterLEleveALaPartieEntreLesDates(ANumeroEleve, r, i.DateDebut, i.DateFin, true, false,
                                               AGestionEleveDelegue, AForcerSuppressionNotes,
                                               ASubstitutsNonBloquants);
          for (uint32_t g : GroupesDeLaComposante(FBase, r)) RendrePeriodes(g);
        }
      } catch (const Exception&) {
        if (!AAjoutGroupesPossibles) throw;
        // Skipped: the notes of the groups concerned over the dates still count.
        for (uint32_t g : LGroupes ? std::vector<uint32_t>{r} : GroupesDeLaComposante(FBase, r))
          if (ContientRessourcesEleve(LConcernes, g))
            A.ControlerEtSupprimerNotes(GRE::Groupe, g, TJour::DepuisDate(i.DateDebut),
                                        TJour::DepuisDate(i.DateFin));
      }
    }
  }
  // The sweep that the false values above put off: it runs once, when the parts needed have been
  // filled again.
  for (uint32_t p : FBase->XiPartieDeClasse()->GetNumerosArticles())
    A.SupprimerPartieMalveroVide(p);
  // Before Valider, so that the marks belong to the same transaction and a failure in writing them
  // still undoes the assignment.
  LMarques.Liberer();
  LPortee.Valider();
  ADatesAjoutees = c.L;
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEtAuxGroupesPartiesPourLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, const TypeGenreRessource& AGenreRessources,
    std::span<const uint32_t> ATableauRessources,
    const std::vector<TypeIntervalDateTime>& ATableauIntervalles, bool AAccepterAjoutClassePartiel,
    bool AAutoriserCreationPartiesNonGAEV, bool AAjoutGroupesPossibles, bool AGestionEleveDelegue,
    bool AForcerSuppressionNotes, bool ASubstitutsNonBloquants,
    bool AConserverGroupesGAEVSiPasChangementClasse,
    std::span<const uint32_t> ATableauRessourcesNonGAEVAConserver,
    std::vector<TypeIntervalDateTime>& ADatesAjoutees) {
  ADatesAjoutees.clear();
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(FBase);
  // This outer buffer spans all the intervals, while each call below opens and releases its own
  // inside it.
  TTamponMarques LMarques(FBase);
  for (const TypeIntervalDateTime& i : ATableauIntervalles) {
    // Each call has its own transaction level, so with partial additions accepted an interval that
    // fails is undone alone and the next one is tried. Otherwise the exception undoes the
    // intervals already done.
    try {
      AffecterLEleveALaClasseEtAuxGroupesPartiesEntreLesDates(
          ANumeroEleve, ANumeroClasse, AGenreRessources, ATableauRessources, i.DateDebut, i.DateFin,
          AAccepterAjoutClassePartiel, AAutoriserCreationPartiesNonGAEV, AAjoutGroupesPossibles,
          AGestionEleveDelegue, AForcerSuppressionNotes, ASubstitutsNonBloquants,
          AConserverGroupesGAEVSiPasChangementClasse, ATableauRessourcesNonGAEVAConserver,
          ADatesAjoutees);
    } catch (const Exception&) {
      if (!AAccepterAjoutClassePartiel) throw;
    }
  }
  LMarques.Liberer();
  LPortee.Valider();
}

// --- The array and domain forms over parts and groups.

IPtr<IResultat> TServiceGestionRessourcesDeleve::EnleverTableauDElevesDeLaPartieSurLeDomaine(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroPartie, const TypeDomaine& ADomaine,
    bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
    const TypeOptionOperationTableau& AOption) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r =
      SurTableauRessourcesEleve(FBase, FBase->XiEleve(), ATableauEleves, AOption, [&](uint32_t e) {
        // The domain form works out the last note for this pupil alone, so within one call two
        // pupils may leave the part from different days.
        EnleverLEleveDeLaPartieSurLeDomaine(e, ANumeroPartie, ADomaine, AEnleverAPartirDerniereNote,
                                            AForcerSuppressionNotes);
      });
  LPortee.Valider();
  return r;
}

IPtr<IResultat> TServiceGestionRessourcesDeleve::EnleverLesElevesDesPartiesEntreLesDates(
    const TypePartiesDEleveDynArray& APartiesEleves, TDateTime ADateDebut, TDateTime ADateFin,
    bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
    const TypeOptionOperationTableau& AOption) {
  TGardeFairePlace LVerrou(FBase);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  std::vector<uint32_t> LEleves;
  for (const TypePartiesDEleve& x : APartiesEleves) LEleves.push_back(x.NumeroEleve);
  // The frame hands over a pupil's number and not his place in the array, so this counter finds
  // his list of parts. It relies on the operation being run once for each entry, in order.
  // Searching by number would mix up two entries for the same pupil.
  size_t LRang = 0;
  IPtr<IResultat> r =
      SurTableauRessourcesEleve(FBase, FBase->XiEleve(), LEleves, AOption, [&](uint32_t e) {
        const TypePartiesDEleve& x = APartiesEleves[LRang++];
        IPtr<IResultat> LParties = SurTableauRessourcesEleve(
            FBase, FBase->XiPartieDeClasse(), x.ListeParties, AOption, [&](uint32_t p) {
              EnleverLEleveDeLaPartieEntreLesDates(
                  e, p, ADateDebut, ADateFin, AEnleverAPartirDerniereNote, AForcerSuppressionNotes);
            });
        // The inner array can go on after a failure without raising, so its result has to be
        // looked at. If part 3 was left and part 4 refused, the raise makes the pupil fail as a
        // whole: his level is undone and he stays in part 3 as well.
        std::vector<uint32_t> LEchecs;
        NumerosEnErreurDeResultat(LParties, LEchecs);
        if (!LEchecs.empty()) throw EResultat(LParties);
      });
  LPortee.Valider();
  return r;
}

IPtr<IResultat> TServiceGestionRessourcesDeleve::ViderTableauPartiesEntreLesDates(
    std::span<const uint32_t> ATableauParties, TDateTime ADateDebut, TDateTime ADateFin,
    bool AForcerSuppressionNotes, const TypeOptionOperationTableau& AOption) {
  TGardeFairePlace LVerrou(FBase);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r = SurTableauRessourcesEleve(
      FBase, FBase->XiPartieDeClasse(), ATableauParties, AOption, [&](uint32_t p) {
        // Each part is emptied under the same policy as the array, in a level of its own inside
        // the array's transaction.
        ViderLaPartieEntreLesDates(p, ADateDebut, ADateFin, AForcerSuppressionNotes, AOption);
      });
  LPortee.Valider();
  return r;
}

IPtr<IResultat> TServiceGestionRessourcesDeleve::ViderLaPartieSurLeDomaine(
    uint32_t ANumeroPartieDeClasse, const TypeDomaine& ADomaine, bool AForcerSuppressionNotes,
    const TypeOptionOperationTableau& AOption) {
  TCustomXi::VerifierArticleExiste(FBase->XiPartieDeClasse(), ANumeroPartieDeClasse, false);
  TGardeFairePlace LVerrou(FBase);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  // One result receives the failures of all the intervals. This is why the loop calls
  // ExecuterSurTableau itself and opens the element's level by hand: SurTableauRessourcesEleve
  // would start a fresh result each time.
  IPtr<IResultat> LResultat = CreerResultatModificationTableauPartielle(0);
  IPtr<IResultat> r;
  // The domain is taken as intervals and not week by week, so weeks that follow each other can be
  // handled in one pass.
  for (const TypeIntervalDateTime& i :
       FBase->ParametresAnnee()->ListeIntervallesDeDomaine(ADomaine)) {
    // The pupils are listed anew for each interval, as they may differ from one to the next. A
    // pupil present in two intervals is treated twice, each time for its dates alone.
    TypeTableauNumeros LEleves;
    FBase->RequetesEleve()->ElevesDePartieDeClasse(ANumeroPartieDeClasse, TypeModeGAEV::mgTous,
                                                   i.DateDebut, i.DateFin, LEleves);
    r = ExecuterSurTableau(LResultat, FBase->XiEleve(), LEleves, AOption, [&](uint32_t e) {
      TPorteeTransaction LElement(FBase, 0, TypeRepliTransaction::Tables);
      EnleverLEleveDeLaPartieEntreLesDates(e, ANumeroPartieDeClasse, i.DateDebut, i.DateFin, false,
                                           AForcerSuppressionNotes);
      LElement.Valider();
    });
  }
  LPortee.Valider();
  return r;
}

IPtr<IResultat> TServiceGestionRessourcesDeleve::ViderTableauPartiesSurLeDomaine(
    std::span<const uint32_t> ATableauParties, const TypeDomaine& ADomaine,
    bool AForcerSuppressionNotes, const TypeOptionOperationTableau& AOption) {
  TGardeFairePlace LVerrou(FBase);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r = SurTableauRessourcesEleve(
      FBase, FBase->XiPartieDeClasse(), ATableauParties, AOption, [&](uint32_t p) {
        // The part's intervals are run inside one element of this array, so a part whose emptying
        // raises gets all of them back.
        ViderLaPartieSurLeDomaine(p, ADomaine, AForcerSuppressionNotes, AOption);
      });
  LPortee.Valider();
  return r;
}

IPtr<IResultat> TServiceGestionRessourcesDeleve::EnleverTableauDElevesDuGroupeSurLeDomaine(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroGroupe, const TypeDomaine& ADomaine,
    bool AEnleverAPartirDerniereNote, bool AForcerSuppressionNotes,
    const TypeOptionOperationTableau& AOption) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r =
      SurTableauRessourcesEleve(FBase, FBase->XiEleve(), ATableauEleves, AOption, [&](uint32_t e) {
        // The guard is taken by the single form for each pupil; the transaction here is what holds
        // the array together.
        EnleverLEleveDuGroupeSurLeDomaine(e, ANumeroGroupe, ADomaine, AEnleverAPartirDerniereNote,
                                          AForcerSuppressionNotes);
      });
  LPortee.Valider();
  return r;
}

TS_INSCRIRE_SERVICE(TServiceGestionRessourcesDeleve);

}  // namespace tessaron
