// The sanctions' service (IServiceSanction). A sanction takes its letter and
// SMS models from its nature when it names none and counts its days from its
// dates when it names none; a temporary exclusion's end follows its start,
// its days, the days its suspension spares and the days revoked from the
// previous sanctions it is linked to (the ceiling taken on the stored
// floats), never past the year's last date; a total suspension clears both
// dates. A deleted sanction takes its dossier elements, the dossiers they
// alone held and its links to previous sanctions with it. The dossier's
// author is the request's, another teacher only for an administrator.
// The grid entry of a pupil's day takes the day out of the sanction covering
// it or gives it to one of the nature and object entered, splitting and
// joining them. Every change that can move an exclusion's days takes the
// pupil's planned meal absences of its old span away and plans those of
// its new span, within the operation's transaction (a day the meal-absence
// service refuses is journalled and left); a definitive exclusion ends on
// the year's last date and gives the pupil his leaving date, cleared with
// its start only when it set it. Main thread only.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "database/PorteeTransaction.h"
#include "database/ServiceBaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/objets/DictionnaireExtensions.h"
#include "invocation/Ressources.h"
#include "journal/JournalException.h"
#include "school/base/BaseXiSco.h"
#include "school/frame/LeverSiErreur.h"
#include "school/frame/ServiceDeclare.h"
#include "school/frame/SuppressionEvenementVS.h"
#include "school/interfaces/life/ServiceSco_AbsenceRepas.h"
#include "school/interfaces/life/ServiceSco_Dossier.h"
#include "school/interfaces/life/ServiceSco_Eleve.h"
#include "school/interfaces/life/ServiceSco_RelationSanctionSanctionsPrecedentes.h"
#include "school/interfaces/life/ServiceSco_Sanction.h"
#include "school/model/life/TableSco_ControleDemiPension.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/life/TableSco_LettreType.h"
#include "school/model/life/TableSco_SMSType.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/TablesScoStages.h"
#include "school/model/people/TableSco_Professeur.h"
#include "school/model/people/TablesScoPersonnels.h"
#include "school/model/settings/HorlogeModele.h"
#include "school/model/settings/ParametresAnnee.h"
#include "school/model/settings/ParametresConfiguration.h"
#include "school/queries/core/RequetesPlaces.h"
#include "school/queries/life/RequetesRepasEleve.h"
#include "school/services/Discipline.h"
#include "service/base/ResultatOperationTableau.h"

namespace tessaron {

namespace service_sanction {

constexpr auto& Sanctions = TableSco<&TBaseXiSco::XiSanction>;
constexpr auto& Objets = TableSco<&TBaseXiSco::XiObjetDossier>;
constexpr auto& Natures = TableSco<&TBaseXiSco::XiNatureSanction>;
constexpr auto& Professeurs = TableSco<&TBaseXiSco::XiProfesseur>;
constexpr auto& Personnels = TableSco<&TBaseXiSco::XiPersonnel>;
constexpr auto& LettresTypes = TableSco<&TBaseXiSco::XiLettreType>;
constexpr auto& SMSTypes = TableSco<&TBaseXiSco::XiSMSType>;
constexpr auto& Structures = TableSco<&TBaseXiSco::XiStructureAccueil>;

IPtr<IServiceSanction> Service(TBaseXiSco* B) {
  return ServiceRequis<IServiceSanction>(B);
}
TypeSanction& Sanction(TAppelDeclare& a) {
  return *static_cast<TypeSanction*>(a.Enregistrement);
}
TypeSanction Lire(TBaseXiSco* B, uint32_t n) {
  TypeSanction r;
  B->XiSanction()->LireExistant(n, r);
  return r;
}
bool Date(TDateTime d) {
  return d.Valeur != 0;
}

bool EstExclusionTemporaire(TypeGenreSanction g) {
  return g == GS_ExclusionTemporaireEtablissement || g == GS_ExclusionTemporaireClasse ||
         g == GS_Autre_Exclusion || g == GS_ExclusionInternat || g == GS_ExclusionDP;
}

// The days of suspension of the sanctions ASanction revokes.
double JoursRevoques(TBaseXiSco* B, uint32_t ASanction) {
  double r = 0;
  TXiRelationSanctionSanctionsPrecedentes* t = B->XiRelationSanctionSanctionsPrecedentes();
  for (uint32_t l : t->ListerParSanction(ASanction))
    if (const TypeRelationSanctionSanctionsPrecedentes* x = t->TrouverArticle(l))
      if (const TypeSanction* p = B->XiSanction()->TrouverArticle(x->NumeroSanctionPrecedente))
        r += p->DureeSursis;
  return r;
}

// The end of r (stored sanction ASanction) from its start, days and
// suspension; never past the year's last date.
void RecalculerDateFin(TBaseXiSco* B, uint32_t ASanction, TypeSanction& r) {
  if (EstExclusionTemporaire(B->XiSanction()->GetGenreSanction(ASanction)) && Date(r.DateDebut)) {
    const double f = r.DateDebut.Valeur + std::ceil(r.NombreDeJours) - 1 +
                     JoursRevoques(B, ASanction) - std::ceil(r.DureeSursis);
    r.DateFin = TDateTime(f < r.DateDebut.Valeur ? 0.0 : f);
  } else if (Date(r.DateFin) && r.DateFin.Valeur < r.DateDebut.Valeur && r.NombreDeJours > 0) {
    r.DateFin = TDateTime(r.DateDebut.Valeur + r.NombreDeJours);
  }
  const TDateTime LDerniere = B->ParametresAnnee()->GetDerniereDate();
  if (r.DateFin.Valeur > LDerniere.Valeur) r.DateFin = LDerniere;
}

// The dossier of the sanction, its author as the request allows.
void CreerDossier(TBaseXiSco* B, uint32_t ASanction, uint32_t AObjet, uint32_t AProfesseur) {
  uint32_t LCree = 0;
  ServiceRequis<IServiceDossier>(B)->CreerPourElementDeGenre(GE_Sanction, ASanction, AObjet,
                                                             AProfesseur, 0, LCree);
}

// --- The meals and the leaving date of exclusions.

bool GestionDemiPension(TBaseXiSco* B) {
  const TParametresConfiguration* p = B->ParametresConfiguration();
  return p->GetActivationGestionDemiPension(RepasMidi) ||
         p->GetActivationGestionDemiPension(RepasSoir);
}

// The days the exclusion keeps the pupil away: its days less those its
// suspension spares, plus the days it revokes (when planning, only once the
// first previous sanction's suspension is lifted).
double JoursEffectifs(TBaseXiSco* B, uint32_t ASanction, const TypeSanction& r, bool AAjout) {
  double j = r.NombreDeJours;
  if (r.Sursis == GSU_SursisPartiel || r.Sursis == GSU_SursisTotal) j -= r.DureeSursis;
  bool LRevoques = !AAjout;
  if (AAjout) {
    const std::vector<uint32_t> l =
        B->XiRelationSanctionSanctionsPrecedentes()->ListerParSanction(ASanction);
    if (!l.empty())
      if (const TypeRelationSanctionSanctionsPrecedentes* x =
              B->XiRelationSanctionSanctionsPrecedentes()->TrouverArticle(l.front()))
        if (const TypeSanction* p = B->XiSanction()->TrouverArticle(x->NumeroSanctionPrecedente))
          LRevoques = p->Sursis == GSU_SursisLeve;
  }
  return LRevoques ? j + JoursRevoques(B, ASanction) : j;
}

// What one refresh of a sanction's meal absences works on.
struct TRepasDExclusion {
  TBaseXiSco* B;
  uint32_t Sanction;
  uint32_t Eleve;
  TypeGenreSanction Genre;
  TypeGenreActionEtatAbsenceRepas Action;
  IPtr<IServiceAbsenceRepas> Service{};
};

// A planned absence is taken away only when no other exclusion of the
// pupil still covers that meal of the day.
bool PeutEnleverAbsenceRepas(TRepasDExclusion& x, TypeGenreRepasEleve ARepas, TDateTime AJour) {
  if (x.Action == tGEAR_Ajoute) return true;
  const TypeSetDemiJournee LJour{TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi};
  const auto Couvre = [&](TypeGenreSanction g) {
    return g != x.Genre && x.B->XiSanction()->SanctionDEleveADate(x.Eleve, g, AJour, LJour) != 0;
  };
  if (ARepas == RepasMidi) {
    if (x.Genre == GS_ExclusionTemporaireEtablissement) return !Couvre(GS_ExclusionDP);
    if (x.Genre == GS_ExclusionDP) return !Couvre(GS_ExclusionTemporaireEtablissement);
    return true;
  }
  return !Couvre(GS_ExclusionTemporaireEtablissement) && !Couvre(GS_ExclusionInternat) &&
         !Couvre(GS_ExclusionDP);
}

// From today on, on a day whose meal is not locked; a refusal of the
// meal-absence service is undone alone and journalled by number.
void MarquerAbsenceRepas(TRepasDExclusion& x, TypeGenreRepasEleve ARepas, TDateTime AJour) {
  if (AJour.Valeur < std::floor(AujourdhuiModele().Valeur)) return;
  if (x.B->XiControleDemiPension()->EstVerrouille(ARepas, AJour)) return;
  if (!x.Service) x.Service = ServiceRequis<IServiceAbsenceRepas>(x.B);
  try {
    TPorteeTransaction LNiveau(x.B, 0, TypeRepliTransaction::Tables);
    x.Service->CreerSupprimerOuModifierPourEleveNumeroALaDate(x.Eleve, AJour, ARepas, EAR_Prevue,
                                                              x.Action, true);
    LNiveau.Valider();
  } catch (const Exception&) {
    if (const IPtr<IJournalException> j = GetExtensionTypee<IJournalException>())
      j->EcrireException(u"EchecAbsenceRepas",
                         u"Sanction " + U(std::to_string(x.B->XiSanction()->GetIdent(x.Sanction))) +
                             u", jour " + U(std::to_string(int64_t(AJour.Valeur))) + u", repas " +
                             U(std::to_string(int(ARepas))),
                         u"IServiceSanction.MettreAJourAbsencesRepas");
  }
}

bool PrendCeRepas(TRepasDExclusion& x, TypeGenreRepasEleve ARepas, TDateTime AJour) {
  return x.B->RequetesRegimeEleve()->PrendRepas(x.Eleve, ARepas, AJour) &&
         PeutEnleverAbsenceRepas(x, ARepas, AJour);
}

// The planned meal absences of the exclusion's days taken away or added,
// as the stored sanction stands.
void MettreAJourAbsencesRepas(TBaseXiSco* B, uint32_t ASanction,
                              TypeGenreActionEtatAbsenceRepas AAction) {
  if (!GestionDemiPension(B)) return;
  const TypeSanction* r = B->XiSanction()->TrouverArticle(ASanction);
  if (!r || !B->XiNatureSanction()->ArticleExiste(r->NumeroNatureSanction) || !Date(r->DateDebut))
    return;
  TRepasDExclusion x{B, ASanction, r->NumeroEleve, B->XiSanction()->GetGenreSanction(ASanction),
                     AAction};
  const double n = JoursEffectifs(B, ASanction, *r, AAction == tGEAR_Ajoute);
  const double d0 = std::floor(r->DateDebut.Valeur);
  const double d1 = n == 1 ? d0 : std::floor(r->DateFin.Valeur);
  if (x.Genre == GS_ExclusionTemporaireEtablissement || x.Genre == GS_ExclusionDP) {
    for (double d = d0; d <= d1; ++d)
      for (TypeGenreRepasEleve g : {RepasMidi, RepasSoir})
        if (PrendCeRepas(x, g, TDateTime(d))) MarquerAbsenceRepas(x, g, TDateTime(d));
  } else if (x.Genre == GS_ExclusionInternat) {
    if (n == 1 && PrendCeRepas(x, RepasSoir, TDateTime(d0))) {
      MarquerAbsenceRepas(x, RepasSoir, TDateTime(d0));
      return;
    }
    for (double d = d0; d <= std::floor(r->DateFin.Valeur); ++d)
      if (PrendCeRepas(x, RepasSoir, TDateTime(d))) MarquerAbsenceRepas(x, RepasSoir, TDateTime(d));
  }
}

void RetirerRepas(TAppelDeclare& a) {
  MettreAJourAbsencesRepas(a.Base, a.Numero, tGEAR_Enleve);
}
void PlanifierRepas(TAppelDeclare& a) {
  MettreAJourAbsencesRepas(a.Base, a.Numero, tGEAR_Ajoute);
}

// A definitive exclusion starting within the year ends on its last date
// and the pupil leaves on its start; one without start has no end, and
// the pupil's leaving date goes only when it was the exclusion's former
// start (AAncienDebut).
void AppliquerExclusionDefinitive(TBaseXiSco* B, uint32_t ASanction, TDateTime AAncienDebut) {
  const TypeSanction* p = B->XiSanction()->TrouverArticle(ASanction);
  if (!p || !B->XiNatureSanction()->ArticleExiste(p->NumeroNatureSanction) ||
      B->XiSanction()->GetGenreSanction(ASanction) != GS_ExclusionDefinitive)
    return;
  const TypeSanction r = *p;
  const TDateTime LPremiere = B->ParametresAnnee()->GetPremiereDate();
  const TDateTime LDerniere = B->ParametresAnnee()->GetDerniereDate();
  if (Date(r.DateDebut) && r.DateDebut.Valeur >= LPremiere.Valeur &&
      r.DateDebut.Valeur <= LDerniere.Valeur) {
    Service(B)->ModifierDateFin(ASanction, LDerniere);
    ServiceRequis<IServiceEleve>(B)->ModifierDateSortieEtablissement(r.NumeroEleve, r.DateDebut,
                                                                     true, false);
  } else if (!Date(r.DateDebut)) {
    Service(B)->ModifierDateFin(ASanction, TDateTime(0));
    const TypeEleve* e = B->XiEleve()->TrouverArticle(r.NumeroEleve);
    if (e && Date(AAncienDebut) &&
        std::floor(e->DateSortieEtablissement.Valeur) == std::floor(AAncienDebut.Valeur))
      ServiceRequis<IServiceEleve>(B)->ModifierDateSortieEtablissement(r.NumeroEleve, TDateTime(0),
                                                                       true, false);
  }
}

// --- Creation.

void PreparerCreation(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction& r = Sanction(a);
  if (r.NumeroNatureSanction != 0) {
    TypeNatureSanction n;
    B->XiNatureSanction()->LireExistant(r.NumeroNatureSanction, n);
    if (r.NumeroLettreType == 0) r.NumeroLettreType = n.NumeroLettreType;
    if (r.NumeroSMSType == 0) r.NumeroSMSType = n.NumeroSMSType;
  }
  if (r.NombreDeJours == 0 && Date(r.DateDebut) && Date(r.DateFin))
    r.NombreDeJours = static_cast<float>(std::trunc(r.DateFin.Valeur - r.DateDebut.Valeur) + 1);
}

void ApresCreation(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const TypeSanction& r = Sanction(a);
  MettreAJourAbsencesRepas(B, a.Numero, tGEAR_Ajoute);
  AppliquerExclusionDefinitive(B, a.Numero, TDateTime(0));
  if (r.NumeroObjetDossier != 0 && B->XiObjetDossier()->GetPublicationWeb(r.NumeroObjetDossier))
    Service(B)->ModifierPublicationWeb(a.Numero, true);
}

// --- Dates, days and suspension.

void ModifierDateDebut(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction r = Lire(B, a.Numero);
  MettreAJourAbsencesRepas(B, a.Numero, tGEAR_Enleve);
  const TDateTime LAncien = r.DateDebut;
  r.DateDebut = Parametre<TDateTime>(a, u"ADate");
  const TDateTime LDerniere = B->ParametresAnnee()->GetDerniereDate();
  if (!Date(r.DateDebut)) {
    r.DateFin = TDateTime(0);
  } else if (B->XiSanction()->GetGenreSanction(a.Numero) == GS_Responsabilisation) {
    if (Date(r.DateFin) && r.DateFin.Valeur < r.DateDebut.Valeur)
      r.DateFin = TDateTime(
          std::min(r.DateFin.Valeur + r.DateDebut.Valeur - LAncien.Valeur, LDerniere.Valeur));
  } else if (Parametre<bool>(a, u"ARecalculDateDeFin")) {
    if (!Date(r.DateFin) || r.DateFin.Valeur < r.DateDebut.Valeur)
      r.DateFin = TDateTime(r.NombreDeJours >= 1 ? r.DateDebut.Valeur + r.NombreDeJours - 1
                                                 : r.DateDebut.Valeur);
    RecalculerDateFin(B, a.Numero, r);
  }
  B->XiSanction()->Modifier(a.Numero, r);
  AppliquerExclusionDefinitive(B, a.Numero, LAncien);
  MettreAJourAbsencesRepas(B, a.Numero, tGEAR_Ajoute);
}

void ModifierNombreDeJour(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction r = Lire(B, a.Numero);
  MettreAJourAbsencesRepas(B, a.Numero, tGEAR_Enleve);
  r.NombreDeJours = Parametre<float>(a, u"ANombredeJours");
  if (Parametre<bool>(a, u"ARecalculDateDeFin")) RecalculerDateFin(B, a.Numero, r);
  B->XiSanction()->Modifier(a.Numero, r);
  MettreAJourAbsencesRepas(B, a.Numero, tGEAR_Ajoute);
}

// Its end may move: the meals follow.
void ModifierDemiJourneeDebut(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction r = Lire(B, a.Numero);
  MettreAJourAbsencesRepas(B, a.Numero, tGEAR_Enleve);
  r.DemiJourneeDebut = Parametre<TypeDemiJournee>(a, u"ADemiJourneeDebut");
  RecalculerDateFin(B, a.Numero, r);
  B->XiSanction()->Modifier(a.Numero, r);
  MettreAJourAbsencesRepas(B, a.Numero, tGEAR_Ajoute);
}

void ModifierSursis(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction r = Lire(B, a.Numero);
  const TypeGenreSursis s = Parametre<TypeGenreSursis>(a, u"ASursis");
  if (s != GSU_SursisLeve) MettreAJourAbsencesRepas(B, a.Numero, tGEAR_Enleve);
  if (s == GSU_SansSursis) {
    r.DureeSursis = 0;
    r.DateDeFinDeSursis = TDateTime(0);
  } else if (s == GSU_SursisTotal) {
    r.DureeSursis = static_cast<float>(r.NombreDeJours + JoursRevoques(B, a.Numero));
    r.DateDebut = r.DateFin = TDateTime(0);
  }
  r.Sursis = s;
  if (Date(r.DateDebut)) RecalculerDateFin(B, a.Numero, r);
  B->XiSanction()->Modifier(a.Numero, r);
  if (s != GSU_SursisLeve) MettreAJourAbsencesRepas(B, a.Numero, tGEAR_Ajoute);
}

void ModifierDureeSursis(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction r = Lire(B, a.Numero);
  const float d = Parametre<float>(a, u"ADureeSursis");
  MettreAJourAbsencesRepas(B, a.Numero, tGEAR_Enleve);
  const double T = r.NombreDeJours + JoursRevoques(B, a.Numero);
  if (d >= T) {
    r.Sursis = GSU_SursisTotal;
    r.DureeSursis = static_cast<float>(T);
    r.DateDebut = r.DateFin = TDateTime(0);
  } else if (d == 0) {
    r.Sursis = GSU_SansSursis;
    r.DureeSursis = 0;
  } else {
    r.Sursis = GSU_SursisPartiel;
    r.DureeSursis = d;
  }
  if (Date(r.DateDebut)) RecalculerDateFin(B, a.Numero, r);
  B->XiSanction()->Modifier(a.Numero, r);
  MettreAJourAbsencesRepas(B, a.Numero, tGEAR_Ajoute);
}

// A date before the request is none.
void ModifierDateDeFinDeSursis(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction r = Lire(B, a.Numero);
  const TDateTime d = Parametre<TDateTime>(a, u"ADateDeFinDeSursis");
  r.DateDeFinDeSursis = d.Valeur < r.DateDemande.Valeur ? TDateTime(0) : d;
  B->XiSanction()->Modifier(a.Numero, r);
}

void ModifierIndividu(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  TypeSanction r = Lire(B, a.Numero);
  r.GenreIndividu = Parametre<TypeGenreIndividuAuteur>(a, u"AGenreIndividu");
  r.NumeroIndividu = Parametre<uint32_t>(a, u"ANumeroIndividu");
  B->XiSanction()->Modifier(a.Numero, r);
}

// The dossiers of the old object follow the new one, which must exist.
void ModifierObjetDossier(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t LNouvel = Parametre<uint32_t>(a, u"ANumeroObjetDossier");
  TypeSanction r = Lire(B, a.Numero);
  const std::vector<uint32_t> LDossiers =
      B->XiElementDossier()->DossiersDElementAvecObjet(a.Numero, GE_Sanction, r.NumeroObjetDossier);
  if (!LDossiers.empty())
    LeverSiErreur(ServiceRequis<IServiceDossier>(B)->ModifierObjetDossierTableau(
        LDossiers, LNouvel, OOT_AnnulerSiErreur));
  r.NumeroObjetDossier = LNouvel;
  B->XiSanction()->Modifier(a.Numero, r);
  if (B->XiObjetDossier()->GetPublicationWeb(LNouvel))
    Service(B)->ModifierPublicationWeb(a.Numero, true);
}

// --- Deletion.

// The links where the sanction revokes earlier ones, then those where it is
// the earlier one, through their service (which gives suspensions back).
void SupprimerLiensSanctionsPrecedentes(TBaseXiSco* B, uint32_t ASanction) {
  TXiRelationSanctionSanctionsPrecedentes* t = B->XiRelationSanctionSanctionsPrecedentes();
  if (const std::vector<uint32_t> l = t->ListerParSanction(ASanction); !l.empty())
    ServiceRequis<IServiceRelationSanctionSanctionsPrecedentes>(B)->SupprimerTableau(
        l, OOT_AnnulerSiErreur);
  if (const std::vector<uint32_t> l = t->ListerParSanctionPrecedente(ASanction); !l.empty())
    ServiceRequis<IServiceRelationSanctionSanctionsPrecedentes>(B)->SupprimerTableau(
        l, OOT_AnnulerSiErreur);
}

void AvantSuppression(TAppelDeclare& a) {
  TBaseXiSco* B = a.Base;
  const uint32_t n = a.Numero;
  SupprimerElementsEtDossiersVidesDeLEvenement(B, GE_Sanction, n);
  SupprimerLiensSanctionsPrecedentes(B, n);
  MettreAJourAbsencesRepas(B, n, tGEAR_Enleve);
  MettreAJourDocumentsDeLEvenement(B, GEVS_Sanction, n);
}

// The school day before (after) ADate within the year; at the year's first
// (last) date, the day before (after) it unless ADate is that date.
TDateTime JourOuvrePrecedent(TBaseXiSco* B, TDateTime ADate) {
  const TDateTime p = B->RequetesPlaces()->DateJoursOuvresAvant(1, ADate);
  if (p.Valeur != ADate.Valeur) return TDateTime(std::floor(p.Valeur));
  return ADate.Valeur != B->ParametresAnnee()->GetPremiereDate().Valeur
             ? TDateTime(ADate.Valeur - 1)
             : ADate;
}
TDateTime JourOuvreSuivant(TBaseXiSco* B, TDateTime ADate) {
  const TDateTime p = B->RequetesPlaces()->DateJoursOuvresApres(1, ADate);
  if (p.Valeur != ADate.Valeur) return TDateTime(std::floor(p.Valeur));
  return ADate.Valeur != B->ParametresAnnee()->GetDerniereDate().Valeur
             ? TDateTime(ADate.Valeur + 1)
             : ADate;
}

// The days of the sanction with a school half-day, 1 at least.
void CompterJoursDeSanction(TBaseXiSco* B, uint32_t ASanction) {
  const TypeSanction r = Lire(B, ASanction);
  TRequetesPlaces* q = B->RequetesPlaces();
  int LJours = 0;
  for (double d = std::floor(r.DateDebut.Valeur); d <= std::floor(r.DateFin.Valeur); ++d)
    if (q->EstDemiJourneeTravaillee(TypeDemiJournee::Matin, true, TDateTime(d)) ||
        q->EstDemiJourneeTravaillee(TypeDemiJournee::ApresMidi, true, TDateTime(d)))
      ++LJours;
  Service(B)->ModifierNombreDeJour(ASanction, static_cast<float>(LJours ? LJours : 1), false);
}

class TMethodesSanction : public TObjetInterfacable, public TNonApplicable_IServiceSanction {
 public:
  TS_CLASSE(TMethodesSanction, TObjetInterfacable)
  TS_INTERFACES(IServiceSanction)
  explicit TMethodesSanction(TBaseXiSco* ABase) : TObjetInterfacable(true), B(ABase) {}

  // The day taken out of the pupil's sanction of that genre covering it
  // (split in two when inside), then, unless that sanction was already of
  // this nature and object, given to a matching neighbour (two joined) or
  // to a new sanction with its dossier.
  void AjouterModifierOuSupprimerDeLEleveALaDate(uint32_t ANumeroEleve, TDateTime ADate,
                                                 uint32_t ANumeroNatureSanction,
                                                 uint32_t ANumeroObjetDossier,
                                                 uint32_t ANumeroProfesseur) override {
    const uint32_t LProfesseur = ProfesseurDisciplineAutorise(B, ANumeroProfesseur);
    TCustomXi::VerifierArticleExiste(B->XiEleve(), ANumeroEleve, false);
    TCustomXi::VerifierArticleExiste(B->XiNatureSanction(), ANumeroNatureSanction, false);
    TCustomXi::VerifierArticleExiste(B->XiObjetDossier(), ANumeroObjetDossier, false);
    ControlerDateDansLAnnee(B, ADate);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    TXiSanction* t = B->XiSanction();
    IPtr<IServiceSanction> s = Service(B);
    const TypeGenreSanction G = B->XiNatureSanction()->Article(ANumeroNatureSanction).GenreSanction;
    const TDateTime D(std::floor(ADate.Valeur));
    const TDateTime Pd = JourOuvrePrecedent(B, D), Nd = JourOuvreSuivant(B, D);
    const TypeSetDemiJournee LJour{TypeDemiJournee::Matin, TypeDemiJournee::ApresMidi};
    const auto Couvrant = [&](TDateTime d) {
      return t->SanctionDEleveADate(ANumeroEleve, G, d, LJour);
    };
    const auto Convient = [&](uint32_t x) {
      const TypeSanction* r = x ? t->TrouverArticle(x) : nullptr;
      return r && r->NumeroNatureSanction == ANumeroNatureSanction &&
             r->NumeroObjetDossier == ANumeroObjetDossier;
    };
    const uint32_t Q = Couvrant(D);
    uint32_t Rr = Pd.Valeur != D.Valeur ? Couvrant(Pd) : 0;
    uint32_t Ss = Nd.Valeur != D.Valeur ? Couvrant(Nd) : 0;
    const bool LMeme = Convient(Q);
    if (Q) {
      const TypeSanction q = t->Article(Q);
      const double d0 = std::floor(q.DateDebut.Valeur), d1 = std::floor(q.DateFin.Valeur);
      if (q.NombreDeJours == 1) {
        s->Supprimer(Q);
        if (Rr == Q) Rr = 0;
        if (Ss == Q) Ss = 0;
      } else if (d0 < D.Valeur && D.Valeur < d1) {
        s->ModifierDateFin(Q, Pd);
        CompterJoursDeSanction(B, Q);
        TypeSanction n;
        t->ValeursParDefaut(n);
        n.NumeroEleve = q.NumeroEleve;
        n.NumeroObjetDossier = q.NumeroObjetDossier;
        n.NumeroNatureSanction = q.NumeroNatureSanction;
        n.DateDemande = q.DateDemande;
        n.DateDebut = Nd;
        n.DateFin = q.DateFin;
        uint32_t LCree = 0;
        s->CreerAvecDossier(n, q.NumeroObjetDossier, LProfesseur, LCree);
        CompterJoursDeSanction(B, LCree);
        Rr = Q;
        Ss = LCree;
      } else if (D.Valeur == d1) {
        s->ModifierDateFin(Q, JourOuvrePrecedent(B, q.DateFin));
        CompterJoursDeSanction(B, Q);
      } else {
        s->ModifierDateDebut(Q, JourOuvreSuivant(B, q.DateDebut), false);
        CompterJoursDeSanction(B, Q);
      }
    }
    if (!LMeme) {
      if (Rr != Ss && Convient(Rr) && Convient(Ss)) {
        const TDateTime f = t->Article(Ss).DateFin;
        s->Supprimer(Ss);
        s->ModifierDateFin(Rr, f);
        CompterJoursDeSanction(B, Rr);
      } else if (Convient(Rr)) {
        s->ModifierDateFin(Rr, D);
        CompterJoursDeSanction(B, Rr);
      } else if (Convient(Ss)) {
        s->ModifierDateDebut(Ss, D, false);
        CompterJoursDeSanction(B, Ss);
      } else {
        TypeSanction n;
        t->ValeursParDefaut(n);
        n.NumeroEleve = ANumeroEleve;
        n.NumeroObjetDossier = ANumeroObjetDossier;
        n.NumeroNatureSanction = ANumeroNatureSanction;
        n.DateDebut = n.DateFin = D;
        n.DateDemande = TDateTime(std::floor(AujourdhuiModele().Valeur));
        uint32_t LCree = 0;
        s->CreerAvecDossier(n, ANumeroObjetDossier, LProfesseur, LCree);
      }
    }
    LPortee.Valider();
  }

  // The dossier made with the sanction; its object for the dossier alone.
  void CreerAvecDossier(TypeSanction& ASanction, uint32_t ANumeroObjetDossier,
                        uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    const uint32_t p = ProfesseurDisciplineAutorise(B, ANumeroProfesseur);
    TCustomXi::VerifierArticleExiste(B->XiObjetDossier(), ANumeroObjetDossier, true);
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    uint32_t n = 0;
    Service(B)->Creer(ASanction, n);
    CreerDossier(B, n, ANumeroObjetDossier, p);
    LPortee.Valider();
    ANumeroCree = n;
  }

  // All or nothing, in the order given.
  void DepersonnaliserTableau(std::span<const uint32_t> ATableauSanctions,
                              const TypeOptionOperationTableau&) override {
    TPorteeTransaction LPortee(B, 0, TypeRepliTransaction::Tables);
    for (uint32_t n : ATableauSanctions) {
      TypeSanction r = Lire(B, n);
      SupprimerElementsEtDossiersVidesDeLEvenement(B, GE_Sanction, n);
      r.NumeroEleve = 0;
      Service(B)->Modifier(n, r);
    }
    LPortee.Valider();
  }

  IPtr<IResultat> SupprimerToutes(const TypeOptionOperationTableau& AOption) override {
    std::vector<uint32_t> L = B->XiSanction()->GetNumerosArticles();
    std::sort(L.begin(), L.end());
    return Service(B)->SupprimerTableau(L, AOption);
  }

  // Asked for strictly before the same day a year ago; the failed ones
  // journalled.
  void SupprimerToutesLesSanctionsDePlusDUnAn() override {
    const double LLimite = DateLimitePurge().Valeur;
    TXiSanction* t = B->XiSanction();
    std::vector<uint32_t> L;
    for (uint32_t n : t->GetNumerosArticles())
      if (const TypeSanction* s = t->TrouverArticle(n);
          s && std::floor(s->DateDemande.Valeur) < LLimite)
        L.push_back(n);
    if (L.empty()) return;
    std::sort(L.begin(), L.end());
    JournaliserEchecsPurge(t, Service(B)->SupprimerTableau(L, OOT_ContinuerSiErreur),
                           u"IServiceSanction.SupprimerToutesLesSanctionsDePlusDUnAn");
  }

 private:
  TBaseXiSco* B;
};

}  // namespace service_sanction

const TDeclarationService& DeclarationServiceSanction() {
  using enum TypeOperationDeclaree;
  using enum TypeControleLien;
  using namespace service_sanction;
  auto Champ = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode, .Genre = Modification, .Champ = AChamp};
  };
  // A change that can move an exclusion's days: its meals taken away
  // before, planned again after.
  auto ChampRepas = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Avant = &RetirerRepas,
                              .Apres = &PlanifierRepas};
  };
  // The elements done before a failing one stay done, whatever the option.
  auto ChampTableau = [](const char16_t* AMethode, const char16_t* AChamp) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .Champ = AChamp,
                              .Tableau = true,
                              .GarderPrecedents = true};
  };
  auto Propre = [](const char16_t* AMethode, THookDeclare AHook, bool AControlerParDefaut = true) {
    return TOperationDeclaree{.Methode = AMethode,
                              .Genre = Modification,
                              .ControlerParDefaut = AControlerParDefaut,
                              .Remplacer = std::move(AHook)};
  };
  static const TDeclarationService d{
      .Nom = u"TServiceSanction",
      .Interface = IServiceSanction::IID,
      .Table = &Sanctions,
      .Operations = {{.Methode = u"Creer",
                      .Genre = CreationSurModele,
                      .Avant = &PreparerCreation,
                      .Apres = &ApresCreation},
                     {.Methode = u"Modifier",
                      .Genre = ModificationSurModele,
                      .Avant = &RetirerRepas,
                      .Apres = &PlanifierRepas},
                     Propre(u"ModifierIndividu", &ModifierIndividu),
                     ChampRepas(u"ModifierDateEffective", u"DateEffective"),
                     Champ(u"ModifierLettreType", u"NumeroLettreType"),
                     ChampTableau(u"ModifierLettreTypeTableau", u"NumeroLettreType"),
                     Champ(u"ModifierSMSType", u"NumeroSMSType"),
                     ChampTableau(u"ModifierSMSTypeTableau", u"NumeroSMSType"),
                     Propre(u"ModifierObjetDossier", &ModifierObjetDossier, false),
                     ChampRepas(u"ModifierNature", u"NumeroNatureSanction"),
                     Champ(u"ModifierPersonnel", u"NumeroPersonnel"),
                     Champ(u"ModifierDateDemande", u"DateDemande"),
                     Propre(u"ModifierDateDebut", &ModifierDateDebut, false),
                     ChampRepas(u"ModifierDateFin", u"DateFin"),
                     Champ(u"ModifierCommentaire", u"Commentaire"),
                     Champ(u"ModifierEtatLettreEnvoyee", u"LettreEnvoyee"),
                     ChampTableau(u"ModifierEtatLettreEnvoyeeDuTableau", u"LettreEnvoyee"),
                     Champ(u"ModifierEtatSMSEnvoye", u"SMSEnvoye"),
                     ChampTableau(u"ModifierEtatSMSEnvoyeDuTableau", u"SMSEnvoye"),
                     Propre(u"ModifierNombreDeJour", &ModifierNombreDeJour),
                     Propre(u"ModifierDemiJourneeDebut", &ModifierDemiJourneeDebut, false),
                     Propre(u"ModifierSursis", &ModifierSursis),
                     Propre(u"ModifierDureeSursis", &ModifierDureeSursis),
                     Propre(u"ModifierDateDeFinDeSursis", &ModifierDateDeFinDeSursis),
                     Champ(u"ModifierCirconstances", u"Circonstances"),
                     Champ(u"ModifierStructureAccueil", u"NumeroStructureAccueil"),
                     Champ(u"ModifierPublicationWeb", u"PublicationWeb"),
                     ChampTableau(u"ModifierPublicationWebTableau", u"PublicationWeb"),
                     {.Methode = u"Supprimer", .Genre = Suppression, .Avant = &AvantSuppression},
                     {.Methode = u"SupprimerTableau",
                      .Genre = Suppression,
                      .Tableau = true,
                      .GarderPrecedents = true,
                      .Avant = &AvantSuppression}},
      .Liens = {{u"CreerAvecDossier", u"ANumeroObjetDossier", &Objets},
                {u"CreerAvecDossier", u"ANumeroProfesseur", &Professeurs},
                {u"ModifierObjetDossier", u"ANumeroObjetDossier", &Objets, Existant},
                {u"ModifierNature", u"ANumeroNatureSanction", &Natures, Existant},
                {u"ModifierPersonnel", u"ANumeroPersonnel", &Personnels, ZeroOuExistant},
                {u"ModifierLettreType", u"ANumeroLettreType", &LettresTypes, ZeroOuExistant},
                {u"ModifierLettreTypeTableau", u"ANumeroLettreType", &LettresTypes, ZeroOuExistant},
                {u"ModifierSMSType", u"ANumeroSMSType", &SMSTypes, ZeroOuExistant},
                {u"ModifierSMSTypeTableau", u"ANumeroSMSType", &SMSTypes, ZeroOuExistant},
                {u"ModifierStructureAccueil", u"ANumeroStructureAccueil", &Structures,
                 ZeroOuExistant},
                {u"AjouterModifierOuSupprimerDeLEleveALaDate", u"ANumeroNatureSanction", &Natures},
                {u"AjouterModifierOuSupprimerDeLEleveALaDate", u"ANumeroObjetDossier", &Objets},
                {u"AjouterModifierOuSupprimerDeLEleveALaDate", u"ANumeroProfesseur", &Professeurs},
                {.Methode = u"Creer",
                 .Parametre = u"ASanction",
                 .Table = &Sanctions,
                 .Enregistrement = true},
                {.Methode = u"Modifier",
                 .Parametre = u"ASanction",
                 .Table = &Sanctions,
                 .Enregistrement = true}},
      .LiensGenre = {{u"ModifierIndividu", u"ANumeroIndividu", u"AGenreIndividu",
                      &InfoType<TypeGenreIndividuAuteur>}},
      .MethodesPropres = [](TBaseXiSco* b) -> IPtr<IInterface> {
        return Nouveau<TMethodesSanction>(b);
      },
  };
  return d;
}
TS_DECLARER_SERVICE(DeclarationServiceSanction);

}  // namespace tessaron
