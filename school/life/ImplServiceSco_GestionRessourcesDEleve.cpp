#include "school/life/ImplServiceSco_GestionRessourcesDEleve.h"

#include <algorithm>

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
#include "school/interfaces/life/ServiceSco_RelationRessourceEleveSco.h"
#include "school/interfaces/structure/ServiceSco_PartieDeClasse.h"
#include "school/interfaces/timetable/ServiceSco_ModificationRessource.h"
#include "school/life/EleveDansClasse.h"
#include "school/model/grading/TableSco_Service.h"
#include "school/model/grading/TablesScoCompetences.h"
#include "school/model/grading/TablesScoDevoirsNotes.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_RelationRessourceEleve.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/structure/TableSco_PartieDeClasse.h"
#include "school/queries/grading/RequetesNotesDEleve.h"
#include "school/queries/life/RequetesEleve.h"
#include "service/base/NotificationChgtKIV.h"
#include "service/base/ResultatBase.h"
#include "service/base/SerialisateurNumeroArticle.h"

namespace tessaron {

TS_RESOURCESTRING(RS_AjoutPartielNonAutorise, u"Ajout partiel non autorisé");
TS_RESOURCESTRING(RS_SuppressionPartielNonAutorisee, u"Suppression partiel non autorisé");
TS_RESOURCESTRING(RS_NotesNonAbsentesPresentes,
                  u"Notes non absentes et notées présentes et suppression de notes interdites");
TS_RESOURCESTRING(RS_EvaluationsNonAbsentesPresentes,
                  u"Évaluations non absentes présentes et suppression d'évaluations interdites");

namespace {

using GRE = TypeGenreRessource;
using TEtape = TypeEtapeAppartenance;

// The code the timetable-change marks record for a change of class.
constexpr uint8_t KChangementClasseEleve = 3;

[[noreturn]] void NonRecenseRessourcesEleve(const char16_t* AInterface) {
  throw EOperationNonApplicable(Format(Charger(RS_ServiceNonRecense), {UString(AInterface)}));
}

TTablesNotesDEleve TablesNotesRessourcesEleve(TBaseXiSco* B) {
  return {B->XiNoteDEleve(),
          B->XiDevoir(),
          B->XiService(),
          B->XiRelationEvaluationEleve(),
          B->XiRelationEvaluationSousItem(),
          B->XiEvaluation(),
          B->XiNiveauDAcquisition()};
}

std::vector<TLigneAppartenance> LignesRessourcesEleve(TBaseXiSco* B,
                                                      const std::vector<uint32_t>& ANumeros) {
  TXiRelationRessourceEleve* t = B->XiRelationRessourceEleve();
  std::vector<TLigneAppartenance> r;
  for (uint32_t n : ANumeros) {
    const TypeRelationRessourceEleve& x = t->Article(n);
    r.push_back(
        {n, x.NumeroRessource, TJour::DepuisDate(x.DateDebut), TJour::DepuisDate(x.DateFin)});
  }
  std::sort(r.begin(), r.end(), [](const TLigneAppartenance& a, const TLigneAppartenance& b) {
    return a.Debut < b.Debut;
  });
  return r;
}

// The days from ADebut to AFin that no interval covers.
std::vector<TypeIntervalDateTime> JoursNonCouvertsRessourcesEleve(
    TJour ADebut, TJour AFin, const std::vector<TypeIntervalDateTime>& ACouverts) {
  std::vector<std::pair<TJour, TJour>> c;
  for (const TypeIntervalDateTime& i : ACouverts)
    c.push_back({TJour::DepuisDate(i.DateDebut), TJour::DepuisDate(i.DateFin)});
  std::sort(c.begin(), c.end());
  std::vector<TypeIntervalDateTime> r;
  int64_t t = ADebut.Rang();
  for (const auto& [a, b] : c) {
    if (a.Rang() > t && t <= AFin.Rang())
      r.push_back({TJour::DuRang(t).VersDate(),
                   TJour::DuRang(std::min(a.Rang() - 1, AFin.Rang())).VersDate()});
    t = std::max(t, b.Rang() + 1);
  }
  if (t <= AFin.Rang()) r.push_back({TJour::DuRang(t).VersDate(), AFin.VersDate()});
  return r;
}

}  // namespace

// One class change: its steps, each a function, in the order they run.
struct TServiceGestionRessourcesDeleve::TChangementClasse {
  TBaseXiSco* B;
  uint32_t Eleve;
  uint32_t Classe;
  TJour D1, D2;
  bool Partiel, GestionDelegue, ForcerNotes, ViderParties;
  std::vector<TypeIntervalDateTime> L{};
  TJour F{}, T{};

  TXiRelationRessourceEleve* Relations() const { return B->XiRelationRessourceEleve(); }
  IPtr<IServiceRelationRessourceEleveSco> ServiceRelations() const {
    return ServiceRequis<IServiceRelationRessourceEleveSco>(B);
  }

  void NormaliserDates() {
    const TypeEleve& e = B->XiEleve()->Article(Eleve);
    TParametresAnnee* an = B->ParametresAnnee();
    const TBornesPresence LBornes{
        TJour::DepuisDate(an->GetPremiereDate()), TJour::DepuisDate(an->GetDerniereDate()),
        TJour::DepuisDate(e.DateEntreeEtablissement), TJour::DepuisDate(e.DateSortieEtablissement)};
    NormaliserDatesPresence(LBornes, Classe == 0, D1, D2);
  }

  // The bounds the rows are rewritten over: a change that reaches the
  // year's first or last day carries on to the day without beginning or the
  // open end, so that no row of the class left stays outside the year.
  TJour DebutReecriture() const {
    return D1 == TJour::DepuisDate(B->ParametresAnnee()->GetPremiereDate()) ? TJour::SansDebut()
                                                                            : D1;
  }
  TJour FinReecriture() const {
    return D2 == TJour::DepuisDate(B->ParametresAnnee()->GetDerniereDate()) ? TJour::SansFin() : D2;
  }

  TJour DerniereNoteOuEvaluation(GRE AGenre, uint32_t AResource, TJour ADebut, TJour AFin) const {
    const TTablesNotesDEleve LTables = TablesNotesRessourcesEleve(B);
    TJour o = TJour::SansDebut();
    for (const auto& n : NotesDEleveDansRessource(LTables, Eleve, AGenre, AResource,
                                                  ADebut.VersDate(), AFin.VersDate()))
      if (!n.Absente) o = std::max(o, TJour::DepuisDate(n.Date));
    for (const auto& n : EvaluationsDEleveDansRessource(LTables, Eleve, AGenre, AResource,
                                                        ADebut.VersDate(), AFin.VersDate()))
      if (!n.Absente) o = std::max(o, TJour::DepuisDate(n.Date));
    return o;
  }

  // Each note and evaluation of the pupil in the resource over the days:
  // refused unless absent or forced, then deleted through its service.
  void ControlerEtSupprimerNotes(GRE AGenre, uint32_t AResource, TJour ADebut, TJour AFin) const {
    const TTablesNotesDEleve LTables = TablesNotesRessourcesEleve(B);
    for (const auto& n : NotesDEleveDansRessource(LTables, Eleve, AGenre, AResource,
                                                  ADebut.VersDate(), AFin.VersDate())) {
      if (!n.Absente && !ForcerNotes)
        throw EOperationNonApplicable(Charger(RS_NotesNonAbsentesPresentes));
      // The marks' service is not served yet: nothing is deleted.
      NonRecenseRessourcesEleve(u"IServiceNoteDEleve");
    }
    for (const auto& n : EvaluationsDEleveDansRessource(LTables, Eleve, AGenre, AResource,
                                                        ADebut.VersDate(), AFin.VersDate())) {
      if (!n.Absente && !ForcerNotes)
        throw EOperationNonApplicable(Charger(RS_EvaluationsNonAbsentesPresentes));
      NonRecenseRessourcesEleve(u"IServiceRelationEvaluationEleve");
    }
  }

  void Appliquer(GRE AGenre, const std::vector<TEtapeAppartenance>& AEtapes) const {
    IPtr<IServiceRelationRessourceEleveSco> s = ServiceRelations();
    for (const TEtapeAppartenance& e : AEtapes) {
      switch (e.Genre) {
        case TEtape::Creer: {
          uint32_t n = 0;
          s->CreerAvecDates(e.Ressource, AGenre, Eleve, e.Debut.VersDate(), e.Fin.VersDate(), n);
          break;
        }
        case TEtape::Modifier:
        case TEtape::ModifierDebut: {
          TypeRelationRessourceEleve r = Relations()->Article(e.Numero);
          if (e.Genre == TEtape::Modifier) {
            r.NumeroRessource = e.Ressource;
            r.DateFin = e.Fin.VersDate();
          }
          r.DateDebut = e.Debut.VersDate();
          s->Modifier(e.Numero, r);
          break;
        }
        case TEtape::Detruire:
          s->Detruire(e.Numero);
          break;
        case TEtape::ControlerNotes:
          ControlerEtSupprimerNotes(AGenre, e.Ressource, e.Debut, e.Fin);
          break;
      }
    }
  }

  void FusionnerAppartenancesContigues(GRE AGenre, uint32_t AResource, TJour ADebut,
                                       TJour AFin) const {
    Appliquer(AGenre, PlanFusionContigues(LignesRessourcesEleve(
                          B, Relations()->ListerRelationsEleveRessourceSurPeriode(
                                 Eleve, AGenre, ADebut.Veille().VersDate(),
                                 AFin.Lendemain().VersDate(), AResource))));
  }

  void ReecrireAppartenancesDeClasse() const {
    const TJour LDebut = DebutReecriture(), LFin = FinReecriture();
    const auto LLignes =
        LignesRessourcesEleve(B, Relations()->ListerRelationsDEleveSurPeriode(
                                     Eleve, GRE::Classe, LDebut.VersDate(), LFin.VersDate()));
    Appliquer(GRE::Classe, PlanReecritureClasse(LLignes, Classe, LDebut, LFin, Partiel,
                                                [this](uint32_t k, TJour s, TJour e) {
                                                  return DerniereNoteOuEvaluation(GRE::Classe, k, s,
                                                                                  e);
                                                }));
    if (Classe != 0) FusionnerAppartenancesContigues(GRE::Classe, Classe, LDebut, LFin);
  }

  void DatesDuChangement() {
    TRequetesEleve* q = B->RequetesEleve();
    if (Classe != 0) {
      q->GetIntervallesAppartenance(Eleve, GRE::Classe, Classe, D1.VersDate(), D2.VersDate(), true,
                                    L);
    } else {
      std::vector<TypeIntervalDateTime> LDansUneClasse;
      q->IntervallesAppartenanceClasse(Eleve, 0, D1.VersDate(), D2.VersDate(), true,
                                       LDansUneClasse);
      L = JoursNonCouvertsRessourcesEleve(D1, D2, LDansUneClasse);
    }
    L = NormaliserIntervalles(L);
    F = L.empty() ? D1 : TJour::DepuisDate(L.front().DateDebut);
    T = L.empty() ? D2 : TJour::DepuisDate(L.back().DateFin);
  }

  void RefuserAjoutPartiel() const {
    const bool LEntier = L.size() == 1 && TJour::DepuisDate(L[0].DateDebut) == D1 &&
                         TJour::DepuisDate(L[0].DateFin) == D2;
    if (Partiel || LEntier) return;
    throw EOperationNonApplicable(
        Charger(Classe != 0 ? RS_AjoutPartielNonAutorise : RS_SuppressionPartielNonAutorisee));
  }

  // The part rows the pupil keeps outside his class rows end; a generated
  // part left without pupils goes.
  void RetirerDesPartiesDesClassesQuittees() const {
    TRequetesEleve* q = B->RequetesEleve();
    // The class rows were rewritten past the year's bounds the change reached.
    TParametresAnnee* an = B->ParametresAnnee();
    const TJour LDebut = F == TJour::DepuisDate(an->GetPremiereDate()) ? TJour::SansDebut() : F;
    const TJour LFin = T == TJour::DepuisDate(an->GetDerniereDate()) ? TJour::SansFin() : T;
    TypeTableauNumeros LParties;
    q->PartiesDeClasseDEleve(Eleve, TypeModeGAEV::mgTous, LDebut.VersDate(), LFin.VersDate(),
                             LParties);
    for (uint32_t p : LParties) {
      std::vector<TypeIntervalDateTime> LDansPartie, LDansClasse;
      q->IntervallesAppartenancePartieDeClasse(Eleve, p, LDebut.VersDate(), LFin.VersDate(), true,
                                               LDansPartie);
      q->GetIntervallesAppartenance(Eleve, GRE::Classe, B->XiPartieDeClasse()->GetNumeroClasse(p),
                                    LDebut.VersDate(), LFin.VersDate(), true, LDansClasse);
      for (const TypeIntervalDateTime& i : LDansPartie) {
        for (const TypeIntervalDateTime& j : JoursNonCouvertsRessourcesEleve(
                 TJour::DepuisDate(i.DateDebut), TJour::DepuisDate(i.DateFin), LDansClasse))
          RetirerEleveDePartie(p, TJour::DepuisDate(j.DateDebut), TJour::DepuisDate(j.DateFin));
      }
    }
    if (ViderParties) SupprimerPartiesMalveroVides(LParties);
  }

  void RetirerEleveDePartie(uint32_t APartie, TJour ADebut, TJour AFin) const {
    const auto LLignes = LignesRessourcesEleve(
        B, Relations()->ListerRelationsEleveRessourceSurPeriode(
               Eleve, GRE::PartieDivision, ADebut.VersDate(), AFin.VersDate(), APartie));
    Appliquer(
        GRE::PartieDivision,
        PlanReecritureClasse(LLignes, 0, ADebut, AFin, false, [this](uint32_t p, TJour s, TJour e) {
          return DerniereNoteOuEvaluation(GRE::PartieDivision, p, s, e);
        }));
  }

  void SupprimerPartiesMalveroVides(const TypeTableauNumeros& AParties) const {
    for (uint32_t p : AParties) {
      if (!B->XiPartieDeClasse()->EstPartieGenereeMalvero(p) ||
          !B->RequetesEleve()->EstPartieDeClasseSansEleve(p))
        continue;
      ServiceRequis<IServicePartieDeClasse>(B)->Supprimer(
          p, TypesForcageDonneesBloquantesSR{FDBSR_PartitionSystem}, TypeEnsembleStatut{});
    }
  }

  void MarquerEmploiDuTempsEleveModifie() const {
    TParametresAnnee* an = B->ParametresAnnee();
    const TDateTime S = std::max(F.VersDate().Valeur, an->GetPremiereDate().Valeur);
    const TDateTime E = std::min(T.VersDate().Valeur, an->GetDerniereDate().Valeur);
    if (S.Valeur > E.Valeur) return;
    IPtr<IServiceModificationRessource> s = ServiceRecense<IServiceModificationRessource>(B);
    if (!s) return;
    s->MarquerModifieeALaDateRessourceDuGenre(
        EleveEx, Eleve, TypeGenresModificationRessource{gmrKiv, gmrKivActualise},
        an->DomaineDepuisDates(S, E));
  }

  void SuivreChangementClasseAnnee(uint32_t AAvant) const {
    const uint32_t LApres = B->RequetesEleve()->ClasseDEleveSurAnnee(Eleve);
    if (LApres == AAvant) return;
    if (GestionDelegue) ChangerStatutDelegue(B, Eleve, false, true, F.VersDate());
  }

  void Executer() {
    TGardeFairePlace LVerrou(B);
    NormaliserDates();
    const uint32_t LClasseAnnee = B->RequetesEleve()->ClasseDEleveSurAnnee(Eleve);
    ReecrireAppartenancesDeClasse();
    DatesDuChangement();
    RefuserAjoutPartiel();
    RetirerDesPartiesDesClassesQuittees();
    MarquerEmploiDuTempsEleveModifie();
    SuivreChangementClasseAnnee(LClasseAnnee);
    if (IPtr<INotificationChgtKIV> n = ExtensionNotificationChgtKIV())
      n->MarquerChangement(KChangementClasseEleve);
  }
};

TServiceGestionRessourcesDeleve::TServiceGestionRessourcesDeleve(
    TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiSco* ABase)
    : TServiceNebrix(AListe, ANetBase, ABase), FBase(ABase) {}

void TServiceGestionRessourcesDeleve::DeclarerProxies() {
  TBaseXiSco* B = FBase;
  RecenserProxy(CreerProxyServiceAssociation(
      IServiceGestionRessourcesDeleve::IID, [B](IInfoServiceInvocable* i) {
        for (const char16_t* m :
             {u"AffecterLEleveALaClasseEntreLesDates", u"AffecterLEleveALaClasseSurLeDomaine",
              u"EnleverLEleveDeSesClassesEntreLesDates", u"EnleverLEleveDeSesClassesSurLeDomaine"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroEleve", B->XiEleve());
        for (const char16_t* m : {u"AffecterLEleveALaClasseEntreLesDates",
                                  u"AffecterTableauDElevesALaClasseEntreLesDates",
                                  u"AffecterLEleveALaClasseSurLeDomaine"})
          DeclarerSerialisateurNumeroArticle(i, m, u"ANumeroClasse", B->XiClasse());
        DeclarerSerialisateurNumeroArticle(i, u"AffecterTableauDElevesALaClasseEntreLesDates",
                                           u"ATableauEleves.Elements", B->XiEleve());
      }));
  RecenserProxy(Nouveau<TProxyServiceLocal>(IServiceIntegriteRessourcesDEleve::IID));
}

void TServiceGestionRessourcesDeleve::AffecterLEleveALaClasseEntreLesDates(
    uint32_t ANumeroEleve, uint32_t ANumeroClasse, TDateTime ADateDebut, TDateTime ADateFin,
    bool AAccepterAjoutPartiel, bool AGestionEleveDelegue, bool AForcerSuppressionNotes,
    std::vector<TypeIntervalDateTime>& ADatesAjoutees) {
  ADatesAjoutees.clear();
  TCustomXi::VerifierArticleExiste(FBase->XiEleve(), ANumeroEleve, false);
  TCustomXi::VerifierArticleExiste(FBase->XiClasse(), ANumeroClasse, true);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TChangementClasse c{FBase,
                      ANumeroEleve,
                      ANumeroClasse,
                      TJour::DepuisDate(ADateDebut),
                      TJour::DepuisDate(ADateFin),
                      AAccepterAjoutPartiel,
                      AGestionEleveDelegue,
                      AForcerSuppressionNotes,
                      true};
  c.Executer();
  LPortee.Valider();
  ADatesAjoutees = c.L;
}

IPtr<IResultat> TServiceGestionRessourcesDeleve::AffecterTableauDElevesALaClasseEntreLesDates(
    std::span<const uint32_t> ATableauEleves, uint32_t ANumeroClasse, TDateTime ADateDebut,
    TDateTime ADateFin, bool AAccepterAjoutPartiel, bool AGestionEleveDelegue,
    bool AForcerSuppressionNotes, const TypeOptionOperationTableau& AOption) {
  TGardeFairePlace LVerrou(FBase);
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  IPtr<IResultat> r =
      ExecuterSurTableau(CreerResultatModificationTableauPartielle(0), FBase->XiEleve(),
                         ATableauEleves, AOption, [&](uint32_t n) {
                           std::vector<TypeIntervalDateTime> LDates;
                           AffecterLEleveALaClasseEntreLesDates(
                               n, ANumeroClasse, ADateDebut, ADateFin, AAccepterAjoutPartiel,
                               AGestionEleveDelegue, AForcerSuppressionNotes, LDates);
                         });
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
    TypeDomaine LSemaine;
    LSemaine.AjouterSemaine(w);
    TDateTime d1, d2;
    an->GetBornesDatesDomaine(LSemaine, d1, d2);
    d1 = std::max(d1.Valeur, an->GetPremiereDate().Valeur);
    d2 = std::min(d2.Valeur, an->GetDerniereDate().Valeur);
    AOperation(d1, d2);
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
    if (!AAccepterAjoutPartiel) {
      AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, ANumeroClasse, d1, d2, false,
                                           AGestionEleveDelegue, AForcerSuppressionNotes, LDates);
      return;
    }
    // A week that fails is left as it was.
    try {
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
  AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, 0, ADateDebut, ADateFin, false,
                                       AGestionEleveDelegue, AForcerSuppressionNotes, LDates);
}

void TServiceGestionRessourcesDeleve::EnleverLEleveDeSesClassesSurLeDomaine(
    uint32_t ANumeroEleve, const TypeDomaine& ADomaine, bool AGestionEleveDelegue,
    bool AForcerSuppressionNotes) {
  TPorteeTransaction LPortee(FBase, 0, TypeRepliTransaction::Tables);
  TGardeFairePlace LVerrou(FBase);
  ParSemaineRessourcesEleve(FBase, ADomaine, [&](TDateTime d1, TDateTime d2) {
    std::vector<TypeIntervalDateTime> LDates;
    AffecterLEleveALaClasseEntreLesDates(ANumeroEleve, 0, d1, d2, false, AGestionEleveDelegue,
                                         AForcerSuppressionNotes, LDates);
  });
  LPortee.Valider();
}

TS_INSCRIRE_SERVICE(TServiceGestionRessourcesDeleve);

}  // namespace tessaron
