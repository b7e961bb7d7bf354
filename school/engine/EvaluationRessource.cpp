#include "school/engine/EvaluationRessource.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "foundation/serialisation/Mathematique.h"
#include "school/base/BaseXiSco.h"
#include "school/base/EntetesBaseSco.h"
#include "school/engine/DomainesPourCalcul.h"
#include "school/engine/MasqueCours.h"
#include "school/engine/ServiceSco_RessourceCours_Direct.h"
#include "school/engine/UtilitaireTraceCalcul.h"
#include "school/queries/timetable/RequetesCacheRessourceOccupation.h"

namespace tessaron {

namespace {

using M = TMethodesMathematique;
using G = TypeGenreOption;

constexpr size_t I(G AOption) {
  return size_t(AOption);
}

inline bool Dans(TypePlacesJour AEnsemble, int32_t APlace) {
  return APlace >= 0 && APlace < 64 && ((AEnsemble >> APlace) & 1);
}

const char16_t* LibelleGenre(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Professeur:
      return u"Professeur";
    case TypeGenreRessource::Groupe:
      return u"Groupe";
    case TypeGenreRessource::Classe:
      return u"Classe";
    case TypeGenreRessource::PartieDivision:
      return u"PartieDivision";
    case TypeGenreRessource::Salle:
      return u"Salle";
  }
  return u"?";
}

// Minutes of a duration, to the nearest.
int64_t EnMinutes(TypeDuree ADuree) {
  return std::llround(double(ADuree) * 1440.0);
}

// The place pushed on the traces' stack for one scoring.
class TPlaceEnTest {
 public:
  explicit TPlaceEnTest(uint32_t APlace) : FActif(OptionsLibrairies().trace.actif) {
    if (FActif) TracesCalculateur().PushPlaceEnTest({tcEvaluationKivRessource}, APlace);
  }
  ~TPlaceEnTest() {
    if (FActif) TracesCalculateur().PopPlaceEnTest({tcEvaluationKivRessource});
  }
  TPlaceEnTest(const TPlaceEnTest&) = delete;
  TPlaceEnTest& operator=(const TPlaceEnTest&) = delete;

 private:
  bool FActif;
};

struct TCachePourcentage {
  uint64_t Identite = 0;
  int32_t Pourcentage = 0;
};
thread_local TCachePourcentage GCachePourcentage;

}  // namespace

void TypeStatistiquesSurJournee::AjouterPlageLibre(uint32_t APlacesParSequence,
                                                   uint32_t ANombrePlaces, bool ACompterImpairs) {
  const int32_t n = int32_t(ANombrePlaces);
  Regroupement += n * n;
  if (ACompterImpairs && ANombrePlaces % APlacesParSequence != 0) ++CoursImpair;
  if (ANombrePlaces < APlacesParSequence) ++TrousDemiH;
}

TypeOptions TypeStatistiquesSurJournee::ToOptions(uint32_t APlacesParSequence) const {
  TypeOptions r{};
  const int32_t pps = int32_t(APlacesParSequence);
  r[I(G::Regroupement)] = Regroupement * 4 / (pps * pps) + JourneeLibre * 100;
  r[I(G::TrouProf)] = DureeTrous * 2 / pps;
  r[I(G::TrouClasse)] = r[I(G::TrouProf)];
  r[I(G::JourneeLibre)] = JourneeLibre * 5;
  r[I(G::VoeuRessource)] = VoeuRessource;
  r[I(G::CoursImpair)] = CoursImpair;
  r[I(G::TrouQuinzaine)] = TrouQuinzaine * 2 / pps;
  return r;
}

void EvaluerJournee(const TypeParametresJournee& AParam, TypePlacesJour O, TypePlacesJour T,
                    TypePlacesJour U, TypePlacesJour V, TypeStatistiquesSurJournee& S) {
  const int32_t P = int32_t(std::min(AParam.PlacesParJour, KMaxPlacesJour));
  const uint32_t pps = AParam.PlacesParSequence;
  const TypePlacesJour B = O | U;
  const TypePlacesJour N = U & ~O;
  const bool dp = AParam.RegrouperAutourDemiPension;
  const int32_t d = int32_t(AParam.DebutDemiPension), f = int32_t(AParam.FinDemiPension);
  const int32_t L = f - d, Ls = int32_t(AParam.LongueurServiceDemiPension);
  auto Ajouter = [&](int32_t ALongueur, bool AImpairs) {
    S.AjouterPlageLibre(pps, uint32_t(ALongueur), AImpairs);
  };

  S.VoeuRessource += std::popcount(O & V);
  S.TrouQuinzaine += std::popcount(T & ~B);

  // Morning side: the free ranges before the first covered place.
  int32_t m = 0;
  while (m < P && !Dans(O, m)) {
    while (m < P && Dans(N, m)) ++m;
    const int32_t s = m;
    while (m < P && !Dans(B, m)) ++m;
    int32_t len = m - s;
    if (dp && s <= d && d < m) {
      if (m > f) {
        if (L > Ls) Ajouter(L - Ls, true);
        len = m - f;
      } else {
        len = m - d > Ls ? (m - d) - Ls : 0;
      }
      if (d > s) Ajouter(d - s, true);
    }
    if (len > 0) Ajouter(len, true);
  }
  if (m >= P) {
    ++S.JourneeLibre;
    return;
  }
  while (m < P && Dans(O, m)) ++m;
  if (m >= P) return;
  const int32_t F = m;

  // Afternoon side: the free ranges after the last covered place.
  m = P - 1;
  while (m >= 0 && !Dans(O, m)) {
    while (m >= 0 && Dans(N, m)) --m;
    const int32_t e = m;
    while (m >= 0 && !Dans(B, m)) --m;
    int32_t len = e - m;
    if (dp && m + 1 < f && f <= e + 1) {
      if (m < d) {
        if (L > Ls) Ajouter(L - Ls, true);
        len = d - 1 - m;
      } else {
        len = f - 1 - m > Ls ? (f - 1 - m) - Ls : 0;
      }
      if (e >= f) Ajouter(e - (f - 1), true);
    }
    if (len > 0) Ajouter(len, true);
  }
  if (m < F) return;

  // Holes between covered runs, going back.
  const int32_t maxLibre = int32_t(AParam.MaxDureeLibre);
  while (m >= F) {
    while (m >= 0 && Dans(O, m)) --m;
    const int32_t t = m;
    const bool libre = !Dans(U, t);
    if (libre) {
      while (m >= 0 && !Dans(B, m)) --m;
      const int32_t h = std::min(t - m, maxLibre);
      Ajouter(h, true);
      S.DureeTrous += h;
    }
    if (m >= F) {
      int32_t k = 0;
      while (m >= 0 && Dans(N, m)) {
        --m;
        ++k;
      }
      if (libre && k > 0) Ajouter(k, false);
    }
  }
}

int32_t PourcentageCoursImpairs(TBaseXiSco& ABase) {
  const uint64_t id = IdentiteCalculBase(ABase);
  if (GCachePourcentage.Identite == id) return GCachePourcentage.Pourcentage;
  const uint32_t pps = std::max<uint32_t>(ABase.ParametresGrille()->GetPlacesParSequence(), 1);
  const TXiCours* cours = ABase.XiCours();
  int64_t i = 0, c = 0;
  for (uint32_t n : ABase.XiCours()->ListerCoursNormaux()) {
    const TypeCours& x = cours->Article(n);
    if (x.Parente == TypeParenteCours::CoursFils) continue;
    ++i;
    if (x.Duree % pps != 0) ++c;
  }
  GCachePourcentage = {id, i == 0 ? 0 : int32_t(c * 100 / i)};
  return GCachePourcentage.Pourcentage;
}

void InvaliderPourcentageCoursImpairs() {
  GCachePourcentage = {};
}

TEvaluationRessource::TEvaluationRessource(TBaseXiSco* ABase, uint32_t ANombrePlaces,
                                           const TypeDomaine& ADomaineEvaluation,
                                           TypeGenreRessource AGenreRessource,
                                           uint32_t ANumeroRessource, bool ARemplirCousins,
                                           int32_t APourNbRessources)
    : TOccupationRessource(ABase, ANombrePlaces, ADomaineEvaluation, AGenreRessource,
                           ANumeroRessource, ARemplirCousins) {
  TypeParametresSelonPays pays;
  ValeursParDefautSelonPays(pays);
  FSansOptionCoursImpairs =
      PourcentageCoursImpairs(*ABase) >= 10 || pays.OptionsCalculDef[I(G::CoursImpair)] == 0;
  if (APourNbRessources > 0) {
    FMinValeur = -2147483647 / APourNbRessources;
    FMaxValeur = 2147483647 / APourNbRessources;
  }
  if (const TDomainesPourCalcul* d = TDomainesPourCalcul::DeLaBase(*ABase))
    for (int32_t s = 1; s <= 52; ++s)
      FAutreSemaineMemeQuinzaine[s] = d->AutreSemaineMemeQuinzaine(s);
  LirePoids();
}

void TEvaluationRessource::ReInitialiser(TypeGenreRessource AGenre, uint32_t ANumero) {
  FJourCourant = UINT32_MAX;
  FSemaineCourante = INT32_MAX;
  FGenreRessource = AGenre;
  FNumeroRessource = ANumero;
  FParam = TypeParametresJournee::DeLaBase(*FBase);
  Vider();
  LirePoids();
}

void TEvaluationRessource::LirePoids() {
  FBase->ParametresCalculateur()->GetOptionsCalculTableau(FPoids);
  if (FSansOptionCoursImpairs) FPoids[I(G::CoursImpair)] = 0;
  if (FGenreRessource == TypeGenreRessource::Professeur) {
    const auto* g = FBase->ParametresGrille();
    int32_t jours = 0;
    for (int32_t j = 0; j < 7; ++j) jours += g->GetJoursOuvres(j) ? 1 : 0;
    TypeDuree occupe{};
    if (FNumeroRessource != 0)
      FBase->RequetesCacheRessourceOccupation()->OccupationRessource(
          TypeGenreRessource::Professeur, FNumeroRessource, occupe, FDomaineEvaluation);
    const int64_t demiJournee =
        EnMinutes(g->GetDureeSequence()) * int64_t(g->GetSequencesParJour()) / 2;
    const int64_t k = jours - (demiJournee > 0 ? EnMinutes(occupe) / demiJournee : 0);
    FPoids[I(G::JourneeLibre)] =
        k > 0 ? M::ProduitSansDebordement(FPoids[I(G::JourneeLibre)], int32_t(k)) : 0;
  } else if (FGenreRessource == TypeGenreRessource::Classe ||
             FGenreRessource == TypeGenreRessource::PartieDivision) {
    FPoids[I(G::JourneeLibre)] = 3;
  }
}

int32_t TEvaluationRessource::EvaluerPlace(uint32_t ANumeroCours, int32_t ASemaine, uint32_t APlace,
                                           const TMasqueCours* AMasque, int32_t ATwin) {
  const uint32_t ppj = FParam.PlacesParJour;
  if (ppj == 0 || ASemaine < 1 || ASemaine > 52) return 0;
  const uint32_t jour = APlace / ppj, j = APlace % ppj;
  if (jour >= 7 || j >= KMaxPlacesJour) return 0;
  TPlaceEnTest placeEnTest(APlace);
  const bool tracer = TraceCalculActive(tcEvaluationKivRessource, true);
  if (tracer)
    EcrireTraceCalculFormat(u"          éval kiv ressource %s %u place %u semaine %u",
                            {LibelleGenre(FGenreRessource), FNumeroRessource, APlace, ASemaine});

  const TypeOccupationParJour& o = Jour(ASemaine, jour);
  TypePlacesJour O = o.PlacesOccupees;
  const TypePlacesJour U = o.Indisponible | (FAvecIndispoSouples ? o.IndispoSouple : 0);
  const TypePlacesJour V = o.Voeu;
  const TypePlacesJour T =
      ATwin != ASemaine && ATwin >= 1 && ATwin <= 52 ? Jour(ATwin, jour).PlacesOccupees : 0;
  const uint32_t pps = FParam.PlacesParSequence;

  if (jour != FJourCourant || ANumeroCours != FNumeroCoursCourantCalcul ||
      FNumeroRessource != FNumeroRessourceCourante || ASemaine != FSemaineCourante ||
      ATwin != FTwinCourant) {
    FStatsDepart.Init();
    EvaluerJournee(FParam, O, T, U, V, FStatsDepart);
    FNombresDepart = FStatsDepart.ToOptions(pps);
    FJourCourant = jour;
    FNumeroCoursCourantCalcul = ANumeroCours;
    FNumeroRessourceCourante = FNumeroRessource;
    FSemaineCourante = ASemaine;
    FTwinCourant = ATwin;
    ++FJourneesDeReference;
  }

  if (AMasque) {
    TypeEnsemblePlaces bits;
    AMasque->MasqueHebdomadaire(ASemaine, int32_t(j), bits);
    O |= bits.Mots[0] & PlacesDeAa(0, ppj - 1);
  }
  TypeStatistiquesSurJournee S;
  EvaluerJournee(FParam, O, T, U, V, S);
  TypeOptions n = S.ToOptions(pps);

  // The useless half-hour: a course that leaves half a sequence alone.
  if (pps > 1) {
    if (FCoursDuree != ANumeroCours || FDuree == 0) {
      FCoursDuree = ANumeroCours;
      FDuree = AMasque ? uint32_t(AMasque->Duree()) : FBase->XiCours()->Article(ANumeroCours).Duree;
    }
    const int32_t duree = int32_t(FDuree);
    const int32_t off = FParam.HeuresPleinesApresMidi && j >= FParam.DebutDemiPension
                            ? int32_t(FParam.FinDemiPension)
                            : 0;
    const int32_t jj = int32_t(j);
    if (duree % 2 == 0) {
      if ((jj + off) % 2 == 1) n[I(G::DemiHeureStupide)] = 1;
    } else {
      const TypePlacesJour prises = O | o.Indisponible;
      const bool avant = jj > 0 && !Dans(prises, jj - 1);
      const bool apres = jj + duree < int32_t(ppj) && !Dans(prises, jj + duree);
      if ((avant && !apres && (jj + off) % 2 == 1) ||
          (apres && !avant && (jj + duree + off) % 2 == 1))
        n[I(G::DemiHeureStupide)] = 1;
    }
  }

  const TypeOptions& w = FPoids;
  auto D = [&](G x) { return n[I(x)] - FNombresDepart[I(x)]; };
  int32_t v = M::ProduitSansDebordement(w[I(G::Regroupement)], D(G::Regroupement)) / 100;
  if (tracer)
    EcrireTraceCalculFormat(
        u"            regroupement %d * (%d - %d) div 100 = %d",
        {w[I(G::Regroupement)], n[I(G::Regroupement)], FNombresDepart[I(G::Regroupement)], v});
  auto Ajouter = [&](const char16_t* AFormat, int32_t APoids, int32_t AAvec, int32_t ASans) {
    M::IncrementerSansDebordement(v, M::ProduitSansDebordement(APoids, AAvec - ASans));
    if (tracer) EcrireTraceCalculFormat(AFormat, {APoids, AAvec, ASans, v});
  };
  for (G x : {G::DemiHeureStupide, G::JourneeLibre, G::VoeuRessource}) {
    M::IncrementerSansDebordement(v, M::ProduitSansDebordement(w[I(x)], D(x)));
    if (tracer)
      EcrireTraceCalculFormat(
          u"            %s + %d * (%d - %d) = %d",
          {LibelleTraceGenreOption(x), w[I(x)], n[I(x)], FNombresDepart[I(x)], v});
  }
  if (FGenreRessource == TypeGenreRessource::Professeur) {
    Ajouter(u"            TrouProf + %d * (%d - %d) = %d", w[I(G::TrouProf)], n[I(G::TrouProf)],
            FNombresDepart[I(G::TrouProf)]);
    Ajouter(u"            TrouDemiH + %d * (%d - %d) = %d",
            M::ProduitSansDebordement(3, w[I(G::TrouProf)]), S.TrousDemiH, FStatsDepart.TrousDemiH);
  } else if (FGenreRessource == TypeGenreRessource::Classe ||
             FGenreRessource == TypeGenreRessource::PartieDivision) {
    Ajouter(u"            TrouClasse + %d * (%d - %d) = %d", w[I(G::TrouClasse)],
            n[I(G::TrouClasse)], FNombresDepart[I(G::TrouClasse)]);
    Ajouter(u"            TrouDemiH + %d * (%d - %d) = %d",
            M::ProduitSansDebordement(3, w[I(G::TrouClasse)]), S.TrousDemiH,
            FStatsDepart.TrousDemiH);
    Ajouter(u"            CoursImpair + %d * (%d - %d) = %d", w[I(G::CoursImpair)],
            n[I(G::CoursImpair)], FNombresDepart[I(G::CoursImpair)]);
  }
  Ajouter(u"            TrouQuinzaine + %d * (%d - %d) = %d", w[I(G::TrouQuinzaine)],
          n[I(G::TrouQuinzaine)], FNombresDepart[I(G::TrouQuinzaine)]);

  v = std::clamp(v, FMinValeur, FMaxValeur);
  if (tracer)
    EcrireTraceCalculFormat(u"          total place %u semaine %u = %d", {APlace, ASemaine, v});
  return v;
}

void TEvaluationRessource::Appliquer(IValeursPlacesScorees& AValeurs,
                                     const TypeCoursAScorer& ACours, const TypeDomaine& ADomaine,
                                     const TMasqueCours*) {
  const TypeDomaine D = ADomaine * FDomaineEvaluation;
  for (uint64_t bits = D.Valeur(); bits != 0; bits &= bits - 1) {
    const int32_t s = int32_t(std::countr_zero(bits));
    const int32_t autre = FAutreSemaineMemeQuinzaine[s];
    const int32_t t = D.Contient(autre) ? autre : s;
    if (ACours.AvecPlaceUnique) {
      if (ACours.DomaineUnique.Contient(s) && AValeurs.Possible(s, ACours.PlaceUnique))
        AValeurs.IncrementerPlace(
            s, ACours.PlaceUnique,
            EvaluerPlace(ACours.NumeroCours, s, ACours.PlaceUnique, ACours.Masque, t));
      continue;
    }
    for (uint32_t p = 0; p < FParam.PlacesParSemaine; ++p)
      if (AValeurs.Possible(s, p))
        AValeurs.IncrementerPlace(s, p, EvaluerPlace(ACours.NumeroCours, s, p, ACours.Masque, t));
  }
}

}  // namespace tessaron
