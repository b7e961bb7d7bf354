// The conversion functions between the frozen old grid and the new one.
#include "school/settings/ConversionBase.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/noyau/Format.h"
#include "foundation/noyau/FormatDate.h"
#include "foundation/serialisation/Mathematique.h"

namespace tessaron {

namespace {

constexpr uint32_t KMaxInt = 2147483647;

// Floor division of whole days (week starts before a date).
int64_t DivPlancher(int64_t A, int64_t B) {
  const int64_t q = A / B;
  return (A % B != 0 && (A < 0) != (B < 0)) ? q - 1 : q;
}

int64_t Jour(TDateTime ADate) {
  return static_cast<int64_t>(std::floor(ADate.Valeur));
}

// 1 = Sunday .. 7 = Saturday of a whole day (day 0 is a Saturday).
int64_t JourSemaineDeJour(int64_t AJour) {
  return ((AJour + 6) % 7 + 7) % 7 + 1;
}

[[noreturn]] void Refuser(const UString& AMessage) {
  throw EErreurGrilleConversion(AMessage);
}

}  // namespace

// --- TypeGrilleConversion

uint32_t TypeGrilleConversion::JoursParSemaine() const {
  uint32_t n = 0;
  for (bool b : JoursOuvres) n += b ? 1 : 0;
  return n;
}

TypeDuree TypeGrilleConversion::DureePlace() const {
  return PlacesParSequence == 0 ? DureeNulle
                                : DureeSequence / static_cast<double>(PlacesParSequence);
}

uint32_t TypeGrilleConversion::DureePlaceEnMinutes() const {
  const double m = static_cast<double>(DureePlace()) * KMinutesParJour;
  if (!(m > 0)) return 0;
  if (m > KMinutesParJour) return KMinutesParJour;
  return static_cast<uint32_t>(TMethodesMathematique::ReelEnEntier(ArrondiAuPlusProche, m));
}

uint32_t TypeGrilleConversion::IndiceJourOuvre(uint32_t ARang) const {
  uint32_t n = 0;
  for (uint32_t i = 0; i < 7; ++i)
    if (JoursOuvres[i] && n++ == ARang) return i;
  return 7;
}

uint32_t TypeGrilleConversion::JoursOuvresAvant(uint32_t AIndice) const {
  uint32_t n = 0;
  for (uint32_t i = 0; i < AIndice && i < 7; ++i) n += JoursOuvres[i] ? 1 : 0;
  return n;
}

int64_t TypeGrilleConversion::DebutSemaine(int64_t AJour) const {
  return AJour - (JourSemaineDeJour(AJour) - static_cast<int64_t>(PremierJourSemaine) + 7) % 7;
}

TypeGrilleConversion TypeGrilleConversion::DepuisGrille(const IParametresGrille& AGrille) {
  TypeGrilleConversion g;
  for (int32_t i = 0; i < 7; ++i) g.JoursOuvres[static_cast<size_t>(i)] = AGrille.GetJoursOuvres(i);
  g.PremierJourSemaine = AGrille.GetPremierJourSemaine();
  g.PlacesParSequence = AGrille.GetPlacesParSequence();
  g.SequencesParJour = AGrille.GetSequencesParJour();
  g.DureeSequence = AGrille.GetDureeSequence();
  return g;
}

// --- The request

void VerifierParametresGrilleConversion(const TypeParametresGrilleConversion& ADemande,
                                        uint32_t AAnciennesSequencesParJour) {
  const int64_t LSequences = static_cast<int64_t>(AAnciennesSequencesParJour) +
                             ADemande.SequencesDebut + ADemande.SequencesFin;
  if (LSequences <= 0)
    Refuser(
        Format(RS_ConvSequencesParJour, {static_cast<int32_t>(std::max<int64_t>(
                                            LSequences, std::numeric_limits<int32_t>::min()))}));
  if (ADemande.PlacesParSequence == 0) Refuser(Charger(RS_ConvPlacesParSequence));
  const double LSequence = static_cast<double>(ADemande.DureeSequence);
  const double LPlaceMinutes =
      LSequence * KMinutesParJour / static_cast<double>(ADemande.PlacesParSequence);
  // Below half a minute a place rounds to zero minutes.
  if (!std::isfinite(LPlaceMinutes) || LPlaceMinutes < 0.5) Refuser(Charger(RS_ConvDureePlace));
  if (LSequence * static_cast<double>(LSequences) > 1.0 + 1e-9)
    Refuser(Charger(RS_ConvJourneeTropLongue));
  bool LOuvre = false;
  for (bool b : ADemande.JoursOuvres) LOuvre = LOuvre || b;
  if (!LOuvre) Refuser(Charger(RS_ConvAucunJourOuvre));
  if (ADemande.PremierJourSemaine < 1 || ADemande.PremierJourSemaine > 7)
    Refuser(Format(RS_ConvPremierJourSemaine, {ADemande.PremierJourSemaine}));
  const double r = ADemande.RapportPourConversionDuree;
  if (!std::isfinite(r) || !(r > 0)) Refuser(Charger(RS_ConvRapportDuree));
}

// --- TParametresSauvegardeConversion

TParametresSauvegardeConversion::TParametresSauvegardeConversion(const IParametresGrille& AGrille,
                                                                 const IParametresAnnee& AAnnee)
    : FGrille(TypeGrilleConversion::DepuisGrille(AGrille)),
      FPremiereDate(AAnnee.GetPremiereDate()),
      FDerniereDate(AAnnee.GetDerniereDate()) {
  for (int32_t d = 0; d < 2; ++d)
    for (int32_t j = 0; j < 7; ++j)
      FJoursLibres[static_cast<size_t>(d)][static_cast<size_t>(j)] = AGrille.GetJoursLibres(d, j);
  FDomaineAnnee = AAnnee.GetDomaineAnneeScolaire();
  for (int32_t f = 0; f < 3; ++f)
    FDomainesFrequences[static_cast<size_t>(f)] = AAnnee.GetDomaineFrequence(f);
  FDemiPension.ActivationDemiPension = AGrille.GetActivationDemiPension();
  FDemiPension.ActivationRepartitionDemiPension = AGrille.GetActivationRepartitionDemiPension();
  FDemiPension.DebutDemiPension = AGrille.GetDebutDemiPension();
  FDemiPension.FinDemiPension = AGrille.GetFinDemiPension();
  for (int32_t s = 0; s < 4; ++s) {
    auto& LService = FDemiPension.Services[static_cast<size_t>(s)];
    LService.Debut = AGrille.GetDebutServiceDemiPension(s);
    LService.Fin = AGrille.GetFinServiceDemiPension(s);
    LService.Effectif = AGrille.GetEffectifServiceDemiPension(s);
    LService.Actif = AGrille.GetServiceDemiPensionActif(s);
  }
  FJourneeContinue = AGrille.GetJourneeContinue();
  FPlaceDemiJourneeAbsence = AGrille.GetPlaceDemiJourneeAbsence();
}

int64_t TParametresSauvegardeConversion::DebutPremiereSemaine() const {
  return FGrille.DebutSemaine(Jour(FPremiereDate));
}

// --- TAuxServiceGestionConversionBase

TAuxServiceGestionConversionBase::TAuxServiceGestionConversionBase(
    const TParametresSauvegardeConversion& AAncienne,
    const TypeParametresGrilleConversion& ADemande)
    : FAncienne(AAncienne), FDemande(ADemande) {
  VerifierParametresGrilleConversion(ADemande, AAncienne.Grille().SequencesParJour);
  FNouvelle.JoursOuvres = ADemande.JoursOuvres;
  FNouvelle.PremierJourSemaine = ADemande.PremierJourSemaine;
  FNouvelle.PlacesParSequence = ADemande.PlacesParSequence;
  FNouvelle.SequencesParJour =
      static_cast<uint32_t>(static_cast<int64_t>(AAncienne.Grille().SequencesParJour) +
                            ADemande.SequencesDebut + ADemande.SequencesFin);
  FNouvelle.DureeSequence = ADemande.DureeSequence;
}

int64_t TAuxServiceGestionConversionBase::DecalageSequencesDebut() const {
  return static_cast<int64_t>(FNouvelle.PlacesParSequence) * FDemande.SequencesDebut;
}

uint32_t TAuxServiceGestionConversionBase::DureeCorrespondante(uint32_t ADuree) const {
  const double LNouvelle = static_cast<double>(FNouvelle.DureePlace());
  if (!(LNouvelle > 0)) return KMaxInt;
  const double q = static_cast<double>(ADuree) * static_cast<double>(Ancienne().DureePlace()) *
                   FDemande.RapportPourConversionDuree / LNouvelle;
  const int32_t n = TMethodesMathematique::PartieEntiere(q);
  return n < 0 ? 0 : static_cast<uint32_t>(n);
}

uint32_t TAuxServiceGestionConversionBase::PlaceCorrespondante(uint32_t APlace,
                                                               int32_t ANbSequencesDebut) const {
  const TypeGrilleConversion& a = Ancienne();
  const TypeGrilleConversion& n = FNouvelle;
  const uint32_t LNonPlace = n.PlacesParSemaine();
  const uint32_t ppjA = a.PlacesParJour();
  if (APlace >= a.PlacesParSemaine() || ppjA == 0) return LNonPlace;
  const uint32_t LJourAncien = a.IndiceJourOuvre(APlace / ppjA);
  if (LJourAncien >= 7) return LNonPlace;
  const double LDecalage = static_cast<double>(APlace % ppjA) *
                           static_cast<double>(a.DureePlace()) *
                           FDemande.RapportPourConversionDuree;
  const double LNouvelleDuree = static_cast<double>(n.DureePlace());
  if (!(LNouvelleDuree > 0)) return LNonPlace;
  const int64_t LPlaceJour =
      static_cast<int64_t>(TMethodesMathematique::PartieEntiere(LDecalage / LNouvelleDuree)) +
      static_cast<int64_t>(n.PlacesParSequence) * ANbSequencesDebut;
  const uint32_t LJourNouveau = static_cast<uint32_t>(
      (static_cast<int64_t>(LJourAncien) + a.PremierJourSemaine - n.PremierJourSemaine + 7) % 7);
  if (!n.EstJourOuvre(LJourNouveau) || LPlaceJour < 0 || LPlaceJour >= n.PlacesParJour())
    return LNonPlace;
  return static_cast<uint32_t>(LPlaceJour) + n.JoursOuvresAvant(LJourNouveau) * n.PlacesParJour();
}

bool TAuxServiceGestionConversionBase::TronquerLaDureeSuivantPasHoraire(TypeDuree& ADuree) const {
  const uint32_t LPas = FNouvelle.DureePlaceEnMinutes();
  const double LMinutesReelles =
      static_cast<double>(ADuree) * FDemande.RapportPourConversionDuree * KMinutesParJour;
  if (!std::isfinite(LMinutesReelles) || LPas == 0) return false;
  const int64_t LMinutes = std::llround(LMinutesReelles);
  int64_t LResultat = LMinutes;
  if (LMinutes > 0) {
    LResultat = LMinutes / LPas * LPas;
    if (LResultat == 0) LResultat = LPas;
  }
  ADuree = TypeDuree(static_cast<double>(LResultat) / KMinutesParJour);
  return LResultat != LMinutes;
}

bool TAuxServiceGestionConversionBase::PlaceCorrespondanteLibelle(uint32_t APlace,
                                                                  TypePositionPlage APosition,
                                                                  uint32_t& APlaceConv) const {
  const uint32_t p = Ancienne().PlacesParSequence;
  const uint32_t P = FNouvelle.PlacesParSequence;
  APlaceConv = 0;
  if (p == 0 || P == 0) return false;
  const int64_t LSequence = APlace / p;
  if (FDemande.SequencesDebut < 0 && LSequence < -static_cast<int64_t>(FDemande.SequencesDebut))
    return false;
  int64_t LPlace;
  if (P < p) {
    // Only a sequence's bounds have a counterpart.
    if (APosition == H_Debut && APlace % p == 0)
      LPlace = LSequence * P;
    else if (APosition == H_Fin && APlace % p == p - 1)
      LPlace = LSequence * P + P - 1;
    else
      return false;
  } else if (P == p) {
    LPlace = APlace;
  } else if (APosition == H_Debut) {
    LPlace = static_cast<int64_t>(APlace) * (P / p);
  } else {
    LPlace = static_cast<int64_t>(P / p) * (static_cast<int64_t>(APlace) + 1) - 1;
  }
  LPlace += DecalageSequencesDebut();
  if (LPlace < 0 || LPlace >= FNouvelle.PlacesParJour()) return false;
  APlaceConv = static_cast<uint32_t>(LPlace);
  return true;
}

bool TAuxServiceGestionConversionBase::ChercherPlaceLibelleCorrespondante(
    uint32_t APlaceSrc, uint32_t& APlaceDest, TypePositionPlage APosition) const {
  const int64_t LPas = FNouvelle.DureePlaceEnMinutes();
  if (LPas == 0) return false;
  const int64_t t = (static_cast<int64_t>(APlaceSrc) + (APosition == H_Fin ? 1 : 0)) *
                    Ancienne().DureePlaceEnMinutes();
  const int64_t LCandidat = DecalageSequencesDebut() + t / LPas - (APosition == H_Fin ? 1 : 0);
  if (t % LPas != 0 || LCandidat < 0 || LCandidat >= FNouvelle.PlacesParJour()) return false;
  APlaceDest = static_cast<uint32_t>(LCandidat);
  return true;
}

int64_t TAuxServiceGestionConversionBase::DebutPremiereSemaineNouvelle() const {
  return FNouvelle.DebutSemaine(Jour(FAncienne.PremiereDate()));
}

int32_t TAuxServiceGestionConversionBase::SemaineCorrespondante(int32_t ASemaine,
                                                                uint32_t APlace) const {
  const TypeGrilleConversion& a = Ancienne();
  if (APlace >= a.PlacesParSemaine()) return ASemaine;
  const int64_t LJour = FAncienne.DebutPremiereSemaine() +
                        7 * (static_cast<int64_t>(ASemaine) - 1) +
                        a.IndiceJourOuvre(APlace / a.PlacesParJour());
  return static_cast<int32_t>(DivPlancher(LJour - DebutPremiereSemaineNouvelle(), 7) + 1);
}

TypeDomaine TAuxServiceGestionConversionBase::TranslaterDomaineCours(
    const TypeDomaine& ADomaineCours) const {
  TypeDomaine LAnnee;
  LAnnee.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  if (ADomaineCours.EstVide() || LAnnee <= ADomaineCours) return ADomaineCours;
  TypeDomaine r = ADomaineCours;
  r.AjouterSemaine(SemaineCorrespondante(static_cast<int32_t>(ADomaineCours.DerniereSemaine()),
                                         Ancienne().PlacesParSemaine() - 1));
  return r;
}

TypeDomaine TAuxServiceGestionConversionBase::TranslaterDomaineCours(
    const TypeDomaine& ADomaineCours, uint32_t APlace) const {
  TypeDomaine LAnnee;
  LAnnee.AjouterIntervalle(KPremiereSemaineDomaine, KDerniereSemaineDomaine);
  if (LAnnee <= ADomaineCours) return ADomaineCours;
  TypeDomaine r;
  for (const TypeDomaine& LIntervalle : DecomposerDomaineEnIntervalles(ADomaineCours)) {
    const int32_t a =
        SemaineCorrespondante(static_cast<int32_t>(LIntervalle.PremiereSemaine()), APlace);
    const int32_t b =
        SemaineCorrespondante(static_cast<int32_t>(LIntervalle.DerniereSemaine()), APlace);
    // Weeks moved out of the year are dropped, not clamped onto its bounds.
    if (b >= KPremiereSemaineDomaine && a <= KDerniereSemaineDomaine)
      r.AjouterIntervalle(std::max(a, KPremiereSemaineDomaine),
                          std::min(b, KDerniereSemaineDomaine));
  }
  return r;
}

TypePlaceDureeOperation TypePlaceDureeOperation::DepuisCours(uint32_t ANumero,
                                                             const TypeCours& ACours) {
  TypePlaceDureeOperation r;
  r.FAnciennePlace = ACours.Place;
  r.FAncienneDuree = ACours.Duree;
  r.FStatutCours = ACours.StatutCours;
  r.FAncienDomaineCours = ACours.DomaineCours;
  r.FAncienDomainePotentiel = ACours.DomainePotentiel;
  r.FAnciennePeriode = ACours.Periode;
  r.FNumeroPere = ACours.Parente == TypeParenteCours::CoursFils ? ACours.NumeroCoursPere : ANumero;
  r.DomaineCours = ACours.DomaineCours;
  r.DomainePotentiel = ACours.DomainePotentiel;
  r.Periode = ACours.Periode;
  return r;
}

void TAuxServiceGestionConversionBase::PlanifierCours(
    TypePlaceDureeOperation& APlan, TypeParenteCours AParente, const TypePlaceDureeOperation* APere,
    const TypeDomainesFrequences& AFrequences) const {
  const uint32_t LNonPlace = FNouvelle.PlacesParSemaine(), ppj = FNouvelle.PlacesParJour();
  APlan.Place = LNonPlace;
  if (APlan.FStatutCours == TypeStatutCours::ConseilDeClasse) return;
  APlan.Duree = std::min(ppj, std::max<uint32_t>(DureeCorrespondante(APlan.FAncienneDuree), 1));
  // The old place the week sets are read at: the father's for a son.
  uint32_t LPlaceSemaines = APlan.FAnciennePlace;
  if (AParente == TypeParenteCours::CoursFils) {
    if (!APere) return;
    APlan.Place = DureeCorrespondante(APlan.FAnciennePlace);
    if (APere->Duree < APlan.Place + APlan.Duree && APlan.Place < APere->Duree)
      APlan.Duree = APere->Duree - APlan.Place;
    if (APere->Place >= LNonPlace) {
      APlan.DomaineCours.Vider();
      return;
    }
    LPlaceSemaines = APere->FAnciennePlace;
  } else {
    if (APlan.FAnciennePlace >= Ancienne().PlacesParSemaine()) return;
    APlan.Place = PlaceCorrespondante(APlan.FAnciennePlace, FDemande.SequencesDebut);
    if (APlan.Place >= LNonPlace || APlan.Place % ppj + APlan.Duree > ppj) {
      APlan.Place = LNonPlace;
      return;
    }
    if (APlan.FStatutCours != TypeStatutCours::EnseignementNormal) {
      APlan.DomaineCours = TranslaterDomaineCours(APlan.FAncienDomaineCours, APlan.FAnciennePlace);
      APlan.DomainePotentiel = APlan.DomaineCours;
      return;
    }
  }
  APlan.DomainePotentiel = TranslaterDomaineCours(APlan.FAncienDomainePotentiel);
  APlan.Periode =
      PeriodeCorrespondante(APlan.FAnciennePeriode, APlan.FAncienDomaineCours, LPlaceSemaines);
  using enum TypeFrequencePlace;
  const TypeFrequencePlace f = APlan.Periode == TypeGenrePeriode::SemaineA   ? QZ1
                               : APlan.Periode == TypeGenrePeriode::SemaineB ? QZ2
                                                                             : H;
  APlan.DomaineCours = AFrequences[f] * APlan.DomainePotentiel;
}

TypeListeCompositionCoursPrev TAuxServiceGestionConversionBase::ConvertirCompositions(
    const TypeListeCompositionCoursPrev& ACompositions) const {
  TypeListeCompositionCoursPrev r;
  for (int32_t i = 0; i < ACompositions.Count(); ++i) {
    TypeCompositionCoursPrev c = ACompositions[i];
    TronquerLaDureeSuivantPasHoraire(c.DureeCours);
    if (c.NombreCours == 0 || c.DureeCours == DureeNulle) continue;
    bool LFusionnee = false;
    for (int32_t k = 0; k < r.Count() && !LFusionnee; ++k)
      if (TypeCompositionCoursPrev::Compatible(r[k], c)) {
        r[k].NombreCours += c.NombreCours;
        LFusionnee = true;
      }
    if (!LFusionnee) r.Append(c);
  }
  return r;
}

bool TAuxServiceGestionConversionBase::ConvertirPlacesAbsence(uint32_t& APlaceDebut,
                                                              uint32_t& APlaceFin) const {
  const int64_t p = Ancienne().PlacesParJour(), P = FNouvelle.PlacesParJour();
  if (p == 0 || P == 0 || APlaceFin < APlaceDebut) return false;
  const int64_t W = FAncienne.DebutPremiereSemaine(), W2 = DebutPremiereSemaineNouvelle();
  const int64_t LPremier = Jour(FAncienne.PremiereDate()),
                LDernier = Jour(FAncienne.DerniereDate());
  const auto Travaille = [&](int64_t AJour) {
    return FNouvelle.EstJourOuvre(static_cast<uint32_t>(((AJour - W2) % 7 + 7) % 7)) &&
           !(FAncienne.EstFerie && FAncienne.EstFerie(AJour));
  };
  int64_t a = W + APlaceDebut / p, s = APlaceDebut % p;
  int64_t b = W + APlaceFin / p, e = APlaceFin % p;
  if (a > LDernier || b < LPremier) return false;
  // Begun before the year or ending after it: whole days at its bounds.
  if (a < LPremier) a = LPremier, s = 0;
  if (b > LDernier) b = LDernier, e = p - 1;
  if (s != 0) {
    s = std::max<int64_t>(0, static_cast<int64_t>(DureeCorrespondante(static_cast<uint32_t>(s))) +
                                 DecalageSequencesDebut());
    if (s >= P) ++a, s = 0;
  }
  while (!Travaille(a)) {
    if (a >= b) return false;
    ++a, s = 0;
  }
  int64_t t;
  if (e == p - 1)
    t = P - 1;
  else if (e < -DecalageSequencesDebut())
    t = -1;
  else {
    t = static_cast<int64_t>(DureeCorrespondante(static_cast<uint32_t>(e + 1))) +
        DecalageSequencesDebut() - 1;
    if (b == a) t = std::max(t, s);
  }
  if (t < 0) {
    t = P - 1;
    if (--b < LPremier) return false;
  }
  t = std::min(t, P - 1);
  while (!Travaille(b)) {
    if (--b < a) return false;
    t = P - 1;
  }
  const int64_t LDebut = (a - W2) * P + s, LFin = (b - W2) * P + t;
  if (LDebut > LFin || LFin > std::numeric_limits<uint32_t>::max()) return false;
  APlaceDebut = static_cast<uint32_t>(LDebut);
  APlaceFin = static_cast<uint32_t>(LFin);
  return true;
}

void TAuxServiceGestionConversionBase::ConvertirMaxHoraires(uint32_t& AMaxHeuresParJour,
                                                            uint32_t& AMaxHeuresMatin,
                                                            uint32_t& AMaxHeuresApresMidi,
                                                            uint32_t AMilieu) const {
  const uint32_t P = FNouvelle.PlacesParJour();
  const auto Limite = [&](uint32_t AAncien, uint32_t ABorne) -> uint32_t {
    if (AAncien == 0) return 0;
    if (AMaxHeuresParJour != 0) ABorne = std::min(ABorne, AMaxHeuresParJour);
    return std::max<uint32_t>(1, std::min(ABorne, DureeCorrespondante(AAncien)));
  };
  const uint32_t LMilieu = std::min(AMilieu, P);
  AMaxHeuresParJour =
      AMaxHeuresParJour == 0
          ? 0
          : std::max<uint32_t>(1, std::min(P, DureeCorrespondante(AMaxHeuresParJour)));
  AMaxHeuresMatin = Limite(AMaxHeuresMatin, LMilieu);
  AMaxHeuresApresMidi = Limite(AMaxHeuresApresMidi, P - LMilieu);
}

void TAuxServiceGestionConversionBase::ConvertirJoursEcourtesGarantis(
    uint32_t& AJoursAuPlusTot, uint32_t& AHeuresAuPlusTot, uint32_t& AJoursAuPlusTard,
    uint32_t& AHeuresAuPlusTard) const {
  const uint32_t LJours = FNouvelle.JoursParSemaine();
  AJoursAuPlusTot = std::min(AJoursAuPlusTot, LJours);
  AJoursAuPlusTard = std::min(AJoursAuPlusTard, LJours);
  const auto Heures = [&](uint32_t AAncien, int64_t ADecalage) -> uint32_t {
    if (AAncien == 0) return 0;
    return static_cast<uint32_t>(
        std::clamp<int64_t>(static_cast<int64_t>(DureeCorrespondante(AAncien)) + ADecalage, 0,
                            FNouvelle.PlacesParJour()));
  };
  AHeuresAuPlusTot = Heures(AHeuresAuPlusTot, DecalageSequencesDebut());
  AHeuresAuPlusTard = Heures(
      AHeuresAuPlusTard, static_cast<int64_t>(FNouvelle.PlacesParSequence) * FDemande.SequencesFin);
}

bool TAuxServiceGestionConversionBase::ConvertirPlacesIndisponibilite(
    uint32_t& APlaceDebut, uint32_t& APlaceFin, bool& AChevalSur2Semaines) const {
  AChevalSur2Semaines = false;
  const TypeGrilleConversion& a = Ancienne();
  const TypeGrilleConversion& n = FNouvelle;
  const uint32_t p = a.PlacesParJour(), P = n.PlacesParJour();
  if (APlaceFin < APlaceDebut || APlaceFin >= a.PlacesParSemaine() || p == 0 || P == 0)
    return false;
  const uint32_t ds = a.IndiceJourOuvre(APlaceDebut / p), de = a.IndiceJourOuvre(APlaceFin / p);
  // Days of the range that moving its ends over days no longer worked may
  // consume.
  uint32_t LJours = de - ds;
  const auto NouveauJour = [&](uint32_t AJour) {
    return (AJour + a.PremierJourSemaine + 7 - n.PremierJourSemaine) % 7;
  };
  uint32_t x = NouveauJour(ds);
  bool LDebutDeplace = false;
  while (!n.EstJourOuvre(x)) {
    if (LJours == 0) return false;
    --LJours;
    x = (x + 1) % 7;
    LDebutDeplace = true;
  }
  const uint32_t s = LDebutDeplace ? 0 : APlaceDebut % p;
  int64_t LDebut = 0;
  if (s != 0 || FDemande.SequencesDebut <= 0)
    LDebut = std::clamp<int64_t>(
        static_cast<int64_t>(DureeCorrespondante(s)) + DecalageSequencesDebut(), 0, P);
  LDebut += static_cast<int64_t>(P) * n.JoursOuvresAvant(x);
  if (LDebut >= n.PlacesParSemaine()) return false;

  uint32_t y = NouveauJour(de);
  bool LFinDeplacee = false;
  while (!n.EstJourOuvre(y)) {
    if (LJours == 0 || y == 0) return false;
    --LJours;
    --y;
    LFinDeplacee = true;
  }
  int64_t u = static_cast<int64_t>(P) - 1;
  if (!LFinDeplacee && (APlaceFin + 1) % p != 0)
    u = static_cast<int64_t>(DureeCorrespondante(APlaceFin % p + 1)) + DecalageSequencesDebut() - 1;
  if (u < 0) {
    // Ends before the new day starts: at the end of the worked day before.
    const uint32_t LRang = n.JoursOuvresAvant(y);
    if (LRang == 0 || y == x) return false;
    y = n.IndiceJourOuvre(LRang - 1);
    u = static_cast<int64_t>(P) - 1;
  }
  const int64_t LFin = std::min<int64_t>(
      std::min<int64_t>(u, P - 1) + static_cast<int64_t>(P) * n.JoursOuvresAvant(y),
      static_cast<int64_t>(n.PlacesParSemaine()) - 1);
  // The new week's first day falls inside the range: its start is now in
  // the days after its end.
  AChevalSur2Semaines = x > y;
  APlaceDebut = static_cast<uint32_t>(LDebut);
  APlaceFin = static_cast<uint32_t>(LFin);
  return LFin >= LDebut || AChevalSur2Semaines;
}

TypeGenrePeriode TAuxServiceGestionConversionBase::PeriodeCorrespondante(
    TypeGenrePeriode APeriode, const TypeDomaine& ADomaineCours, uint32_t APlace) const {
  if (!PremierJourChange() || ADomaineCours.EstVide()) return APeriode;
  if (APeriode != TypeGenrePeriode::SemaineA && APeriode != TypeGenrePeriode::SemaineB)
    return APeriode;
  const auto L = static_cast<int32_t>(ADomaineCours.DerniereSemaine());
  if (SemaineCorrespondante(L, APlace) == L) return APeriode;
  return APeriode == TypeGenrePeriode::SemaineA ? TypeGenrePeriode::SemaineB
                                                : TypeGenrePeriode::SemaineA;
}

int32_t DecalageDebutJourneeConversion(TDateTime AAncienDebut, TDateTime ANouveauDebut,
                                       uint32_t ADureePlaceEnMinutes) {
  if (ADureePlaceEnMinutes == 0) return 0;
  const auto LMinutes = [](TDateTime d) {
    return std::llround((d.Valeur - std::floor(d.Valeur)) * KMinutesParJour);
  };
  const int64_t LEcart = LMinutes(AAncienDebut) - LMinutes(ANouveauDebut);
  return static_cast<int32_t>(LEcart / static_cast<int64_t>(ADureePlaceEnMinutes));
}

}  // namespace tessaron
