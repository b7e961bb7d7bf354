/*
 * Accumulates elapsed milliseconds between starts and stops and formats them for the traces.
 * Lancer and Stopper bound a span, and ClorePassage groups the spans since the previous closing
 * into one passage. Child profiles add their rows to the father's on destruction, so a father
 * should be traced after its children are gone if their figures are to appear.
 */
#include "school/engine/ProfilCalcul.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "foundation/noyau/Format.h"
#include "foundation/systeme/Horloge.h"
#include "school/engine/UtilitaireTraceCalcul.h"

namespace tessaron {

namespace profil_calcul {

// Round to nearest, ties to even, as the traces always rounded.
uint32_t Moyenne(uint32_t ATotal, uint32_t ANombre) {
  if (ANombre == 0) return 0;
  // In the default rounding mode, 5 / 2 = 2.5 gives 2 and 7 / 2 = 3.5 gives 4.
  return uint32_t(std::nearbyint(double(ATotal) / double(ANombre)));
}

}  // namespace profil_calcul

uint32_t TProfilCalcul::Ticks() {
  const auto t = HorlogeCourante().Maintenant();
  return uint32_t(std::chrono::duration_cast<std::chrono::milliseconds>(t).count());
}

TProfilCalcul::TProfilCalcul(bool AActif, const UString& ANom) {
  Initialiser(ANom);
  if (!AActif) return;
  FEstStoppe = false;
  FTickDepart = Ticks();
}

TProfilCalcul::TProfilCalcul(bool AActif, TProfilCalcul* APere, int32_t ANiveau)
    : TProfilCalcul(AActif,
                    Format(u"fils niveau %u de %s", {ANiveau, APere ? APere->FNom : UString()})) {
  FProfilPere = APere;
  FNiveau = ANiveau;
}

TProfilCalcul::~TProfilCalcul() {
  if (!FProfilPere) return;
  if (!FEstStoppe) Stopper();
  std::vector<TypeLigne>& pere = FProfilPere->FDonnees;
  // A child with 2 rows at level 1 needs 3 rows in the father, and its row 0 lands in row 1; a
  // negative level counts as 0. Rows added here start with no passage, unlike the row made by
  // Initialiser.
  const size_t n = FDonnees.size() + size_t(std::max(FNiveau, 0));
  if (pere.size() < n) pere.resize(n);
  for (size_t i = 0; i < FDonnees.size(); ++i) {
    TypeLigne& l = pere[i + size_t(std::max(FNiveau, 0))];
    l.FCumulTicks += FDonnees[i].FCumulTicks;
    l.FNbPassages += FDonnees[i].FNbPassages;
    l.FMaxTick = std::max(l.FMaxTick, FDonnees[i].FMaxTick);
  }
}

void TProfilCalcul::Initialiser(const UString& ANom) {
  // Row 0 must exist at all times, as Cumul and Stopper index it without a test.
  FDonnees.assign(1, TypeLigne{0, 1, 0});
  FCumulPassage = 0;
  FEstInvalide = false;
  FEstStoppe = true;
  if (!ANom.empty()) FNom = ANom;
}

void TProfilCalcul::Lancer() {
  // Starting a running profile drops the span in progress, since its start tick is overwritten.
  if (!FEstStoppe) FEstInvalide = true;
  FEstStoppe = false;
  FTickDepart = Ticks();
}

void TProfilCalcul::Stopper() {
  if (FEstStoppe) FEstInvalide = true;
  FEstStoppe = true;
  const uint32_t maintenant = Ticks();
  const uint32_t ecoule =
      maintenant >= FTickDepart ? maintenant - FTickDepart : 0xFFFFFFFFu - FTickDepart + maintenant;
  TypeLigne& l = FDonnees[0];
  l.FCumulTicks += ecoule;
  FCumulPassage += ecoule;
  // Two spans of 30 and 20 in the same passage give a longest passage of 50, not 30.
  l.FMaxTick = std::max(l.FMaxTick, FCumulPassage);
}

void TProfilCalcul::ClorePassage() {
  if (!FEstStoppe) Stopper();
  ++FDonnees[0].FNbPassages;
  FCumulPassage = 0;
}

UString TProfilCalcul::StrTicks(uint32_t AMillisecondes) {
  // 125040 splits into 2 minutes, 5 seconds and 40 milliseconds, written "2mn05s040".
  const uint32_t minutes = AMillisecondes / 60000;
  const uint32_t secondes = AMillisecondes / 1000 % 60;
  const uint32_t ms = AMillisecondes % 1000;
  if (minutes) return Format(u"%umn%.2us%.3u", {minutes, secondes, ms});
  return Format(u"%us%.3u", {secondes, ms});
}

UString TProfilCalcul::TexteLigne(const TypeLigne& ALigne) const {
  // Below two passages a mean and a maximum would only repeat the total.
  if (ALigne.FNbPassages < 2) return u"total " + StrTicks(ALigne.FCumulTicks);
  return Format(u"total %s nb %u moy %s max %s",
                {StrTicks(ALigne.FCumulTicks), ALigne.FNbPassages,
                 StrTicks(profil_calcul::Moyenne(ALigne.FCumulTicks, ALigne.FNbPassages)),
                 StrTicks(ALigne.FMaxTick)});
}

void TProfilCalcul::TracerProfil(const UString& APrefixe) {
  if (!FEstStoppe) {
    Stopper();
    FEstInvalide = true;
  }
  const UString corrompu = FEstInvalide ? u"! corrompu !" : u"";
  if (FDonnees.size() == 1) {
    EcrireTraceCalcul(
        Format(u"%sProfilage %s : %s %s", {APrefixe, FNom, TexteLigne(FDonnees[0]), corrompu}));
    return;
  }
  EcrireTraceCalcul(Format(u"%sProfilage %s :", {APrefixe, FNom}));
  if (FEstInvalide) EcrireTraceCalcul(APrefixe + corrompu);
  for (size_t i = 0; i < FDonnees.size(); ++i)
    EcrireTraceCalcul(Format(u"%s %d : %s", {APrefixe, int32_t(i), TexteLigne(FDonnees[i])}));
}

void TProfilCalcul::TracerProfilParDifferences() {
  if (FDonnees.size() < 2) return;
  EcrireTraceCalcul(Format(u"Profilage différentiel %s :", {FNom}));
  if (FEstInvalide) EcrireTraceCalcul(u" ! corrompu !");
  for (size_t i = 0; i + 1 < FDonnees.size(); ++i) {
    const TypeLigne& l = FDonnees[i];
    // The subtraction is unsigned and would wrap for a larger next row, so such a pair is skipped:
    // totals 500, 300 and 400 give 200 for 0-1 and no line for 1-2.
    if (l.FCumulTicks < FDonnees[i + 1].FCumulTicks) continue;
    const uint32_t diff = l.FCumulTicks - FDonnees[i + 1].FCumulTicks;
    // Merged rows may have no passage: their mean is 0.
    EcrireTraceCalcul(Format(u" %d-%d : diff %s nb %u moydiff %s",
                             {int32_t(i), int32_t(i + 1), StrTicks(diff), l.FNbPassages,
                              StrTicks(profil_calcul::Moyenne(diff, l.FNbPassages))}));
  }
}

}  // namespace tessaron
