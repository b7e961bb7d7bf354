/*
 * Weighs one council of a session against what its participants do elsewhere, and gives the result
 * as one diagnostic byte per row and session place. InitialiserFiche sizes the sheet and lays one
 * heading row per kind, AjouterConseil adds the participants' rows, and CalculerFiche then marks
 * unavailabilities, fills each row's data and derives its bytes, in that order. The row and place
 * data are computed only when the sheet holds exactly one council. Evaluer runs the whole chain on
 * a fresh sheet, for all the rows or a single one, and the ConflitSi functions read one masked
 * byte from it at the council's first place. Pointers to rows live no longer than the sheet's
 * content.
 */
#include "school/teaching/FicheConseil.h"

#include <algorithm>

#include "database/XiCS.h"
#include "school/base/BaseXiSco.h"
#include "school/model/grading/TablesScoConseils.h"
#include "school/model/people/TableSco_RelationClassePP.h"
#include "school/model/settings/DateEffet.h"
#include "school/model/timetable/TableSco_AnnulationCours.h"
#include "school/model/timetable/TableSco_Cours.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/queries/grading/RequetesConseils.h"
#include "school/queries/grading/RequetesSessionsConseil.h"
#include "school/queries/timetable/RequetesCoursDeRessource.h"
#include "school/queries/timetable/RequetesSubstituts.h"

namespace tessaron {

namespace fiche_conseil {

// A stored session claiming more places than any grid has gets its sheet
// cut there rather than arrays of that size.
constexpr uint32_t KPlacesSessionMax = 1u << 16;

bool EstPlace(const TypeCours& c) {
  return c.Etat == TypeEtatCours::Impose || c.Etat == TypeEtatCours::Pose;
}

bool EstRubriqueProfesseur(TypeGenreRubriqueConseil g) {
  return g == RubProfPrincipalConseil || g == RubProfesseurConseil;
}

// The rows of the council course's resources; the others are convocations.
bool EstRubriqueDeRessource(TypeGenreRubriqueConseil g) {
  return EstRubriqueProfesseur(g) || g == RubClasseConseil || g == RubSalleConseil;
}

// A kind of convocation outside the listed ones falls to RubAutreConseil, like GCC_AutrePersonnel.
TypeGenreRubriqueConseil RubriqueDeConvocation(TypeGenreConvocationConseil g) {
  switch (g) {
    case GCC_President:
      return RubPresidentConseil;
    case GCC_Eleve:
      return RubEleveConseil;
    case GCC_Responsable:
      return RubParentDEleveConseil;
    case GCC_AutrePersonnel:
      break;
  }
  return RubAutreConseil;
}

// Must give the same kind as RubriquesDuConseil does for a resource: TrouverRubrique compares
// kinds, so a different answer would make Evaluer miss the row the council already holds and add a
// second one.
TypeGenreRubriqueConseil RubriqueDeRessource(TBaseXiSco* B, TypeGenreRessource g, uint32_t r,
                                             uint32_t AConseil) {
  if (g == TypeGenreRessource::Professeur)
    return B->RequetesConseils()->EstProfesseurPrincipalDuConseil(r, AConseil)
               ? RubProfPrincipalConseil
               : RubProfesseurConseil;
  return g == TypeGenreRessource::Classe ? RubClasseConseil : RubSalleConseil;
}

// Rank 0 when there is no table for the kind, which sorts the row right behind the heading of its
// kind.
int32_t RangDans(TXiClientServeur_* ATable, uint32_t n) {
  return ATable ? ATable->RangDeNumero(n) : 0;
}

// Place 37 is bit 5 of word 1. A place beyond the last word reads as not set, so an empty set is
// accepted.
bool BitPose(const std::vector<uint32_t>& AEnsemble, uint32_t p) {
  return p / 32 < AEnsemble.size() && (AEnsemble[p / 32] >> (p % 32)) & 1u;
}

// [ADebut, AFin) of the session places met by APlace .. APlace + ADuree - 1;
// false when none.
bool Intervalle(int64_t APlace, int64_t ADuree, uint32_t ANombre, uint32_t& ADebut,
                uint32_t& AFin) {
  // Signed 64-bit bounds let a negative start or an end past the session be cut without wrapping.
  // With 64 places, a start of 62 and a duration of 4 give [62, 64); a start of 64 gives false and
  // leaves ADebut and AFin untouched.
  const int64_t a = std::max<int64_t>(APlace, 0);
  const int64_t b = std::min<int64_t>(APlace + ADuree, ANombre);
  if (a >= b) return false;
  ADebut = uint32_t(a);
  AFin = uint32_t(b);
  return true;
}

// Null when the council is unknown or its course is not stored; callers test it before reading the
// place.
const TypeCours* CoursDuConseil(TBaseXiSco* B, uint32_t AConseil) {
  const TypeConseilDeClasse* k = B->XiConseilDeClasse()->TrouverArticle(AConseil);
  return k ? B->XiCours()->TrouverArticle(k->NumeroCours) : nullptr;
}

// The other placed councils of the session whose interval meets the
// council's.
uint32_t ConseilsChevauchants(TBaseXiSco* B, uint32_t AConseil, uint32_t ASession,
                              const TypeCours& c) {
  // Summed in 64 bits so that a large place plus a duration cannot wrap. Intervals are half-open:
  // a council at place 10 with duration 2 ends at 12 and does not meet one that starts at 12.
  const uint64_t LFin = uint64_t(c.Place) + c.Duree;
  uint32_t n = 0;
  for (uint32_t d : B->XiConseilDeClasse()->ListerConseilsDeLaSession(ASession)) {
    if (d == AConseil) continue;
    const TypeCours* x = CoursDuConseil(B, d);
    if (!x || !EstPlace(*x) || x->Duree == 0) continue;
    if (x->Place < LFin && c.Place < uint64_t(x->Place) + x->Duree) ++n;
  }
  return n;
}

// Adds (ASens 1) or takes off (-1) the rows of the council's course
// resources and convocations.
void RubriquesDuConseil(TBaseXiSco* B, TypeFicheConseil& f, uint32_t AConseil, uint32_t ACours,
                        int ASens) {
  // Adding and taking off walk the same relations and derive the kinds the same way, because
  // EnleverRubrique finds a row by resource, kind and resource kind. Both read the base as it is
  // at the call, so the counts balance only if relations, convocations and main teachers are the
  // same at removal as they were when the council was added.
  TXiRelationCoursRessource* rc = B->XiRelationCoursRessource();
  const std::vector<uint32_t> LClasses = B->RequetesConseils()->ClassesDuConseil(AConseil);
  for (uint32_t n : rc->ListerRelationsDuCours(ACours)) {
    const TypeRelationCoursRessource& r = rc->Article(n);
    // A resource that is neither a class nor a teacher goes under the rooms; its own
    // GenreRessource stays on the row and keeps apart equal numbers from different tables.
    TypeGenreRubriqueConseil g =
        r.GenreRessource == TypeGenreRessource::Classe ? RubClasseConseil : RubSalleConseil;
    if (r.GenreRessource == TypeGenreRessource::Professeur) {
      g = RubProfesseurConseil;
      // Being main teacher of one of the council's classes is enough for the main teacher kind.
      for (uint32_t c : LClasses)
        if (B->XiRelationClassePP()->EstProfesseurPrincipal(r.NumeroRessource, c))
          g = RubProfPrincipalConseil;
    }
    if (ASens > 0)
      AjouterRubrique(f, r.NumeroRessource,
                      RangDans(B->GetTableDeGenreRessource(r.GenreRessource), r.NumeroRessource), g,
                      r.RessourceObligatoire, 1, r.GenreRessource);
    else
      EnleverRubrique(f, r.NumeroRessource, g, r.RessourceObligatoire, 1, r.GenreRessource);
  }
  TXiConvocationConseil* t = B->XiConvocationConseil();
  for (uint32_t n : t->ListerConvocationsDuConseil(AConseil)) {
    const TypeConvocationConseil& v = t->Article(n);
    const TypeGenreRubriqueConseil g = RubriqueDeConvocation(v.GenreConvoque);
    if (ASens > 0)
      AjouterRubrique(
          f, v.NumeroConvoque,
          RangDans(B->GetTableDeGenreConvocationConseil(v.GenreConvoque), v.NumeroConvoque), g,
          v.EstObligatoire, 1);
    else
      EnleverRubrique(f, v.NumeroConvoque, g, v.EstObligatoire, 1);
  }
}

// The session's councils the row's participant sits in, and the
// participant's own unavailabilities; none for a class.
std::vector<uint32_t> ConseilsEtVoeux(TBaseXiSco* B, uint32_t ASession, TypeRubriqueConseil& r) {
  // Does two jobs: it sets the participant's unavailable places in r.VoeuxRubrique, which must
  // already be sized, and returns the councils. The result may hold the sheet's own council, so
  // the diagnostics skip it themselves.
  TRequetesConseils* q = B->RequetesConseils();
  TRequetesIndisponibiliteParticipantConseil* v = B->RequetesIndisponibiliteParticipantConseil();
  const uint32_t n = r.NumeroRessource;
  switch (r.GenreRubriqueConseil) {
    // President and other staff are looked up together, by a mask of both convocation kinds, so
    // someone convened as president in one council and as other staff in another is seen in both.
    case RubPresidentConseil:
    case RubAutreConseil:
      v->AjouterPlacesIndisponibles(ASession, PC_Personnel, r.VoeuxRubrique, n);
      return q->ConseilsDuConvoqueDansSession(
          ASession, (1u << GCC_President) | (1u << GCC_AutrePersonnel), false, n);
    case RubEleveConseil:
      v->AjouterPlacesIndisponibles(ASession, PC_Eleve, r.VoeuxRubrique, n);
      return q->ConseilsDuConvoqueDansSession(ASession, 1u << GCC_Eleve, false, n);
    case RubParentDEleveConseil:
      v->AjouterPlacesIndisponibles(ASession, PC_Responsable, r.VoeuxRubrique, n);
      return q->ConseilsDuConvoqueDansSession(ASession, 1u << GCC_Responsable, false, n);
    case RubProfPrincipalConseil:
    case RubProfesseurConseil:
      v->AjouterPlacesIndisponibles(ASession, PC_Professeur, r.VoeuxRubrique, n);
      return q->ConseilsDeRessourceDansSession(ASession, TypeGenreRessource::Professeur, false, n);
    // Rooms have councils but no unavailabilities of their own, so their bits stay 0.
    case RubSalleConseil:
      return q->ConseilsDeRessourceDansSession(ASession, r.GenreRessource, false, n);
    case RubClasseConseil:
      break;
  }
  return {};
}

// Names the same five statuses as LStatuts in RemplirCoursPrioritaires and is applied to each
// course found; a status added to LStatuts alone would be dropped here.
bool StatutGenant(TypeStatutCours s) {
  using enum TypeStatutCours;
  return s == EnseignementNormal || s == EnseignementRemplacement || s == EnseignementAnnule ||
         s == EnseignementPermanence || s == EnseignementHistorique;
}

// The session places held by the courses of the resource and the resources
// linked to it that the session keeps mandatory, in the weeks they are not
// cancelled. The councils' own cancellations do not count: they are what
// the sheet weighs.
void RemplirCoursPrioritaires(TBaseXiSco* B, uint32_t ASession, uint32_t ANombre,
                              TypeRubriqueConseil& r) {
  TRequetesSessionsConseil* q = B->RequetesSessionsConseil();
  TypeDateEffet LDate;
  B->XiSessionConseil()->GetDateEffet(ASession, LDate);
  using enum TypeStatutCours;
  const TypeStatutsCours LStatuts{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                  EnseignementPermanence, EnseignementHistorique};
  std::vector<uint32_t> LCours;
  B->RequetesCoursDeRessource()->CoursDesRessourcesLiees(
      LDate, r.GenreRessource, r.NumeroRessource, q->DomaineDeSession(ASession), LStatuts,
      TypeParentesCours{TypeParenteCours::CoursPere}, false, false, LCours);
  TypeCausesAnnulationCours LCauses;
  // Starts from the causes up to cacMalveroSuperposition and takes out the two that come from
  // councils. A cause numbered after that bound would not be counted as a cancellation.
  for (int i = 0; i <= int(cacMalveroSuperposition); ++i)
    LCauses.Inclure(static_cast<TypeCauseAnnulationCours>(i));
  LCauses.Exclure(cacSessionConseil);
  LCauses.Exclure(cacConseilDeClasse);
  for (uint32_t k : LCours) {
    const TypeCours* c = B->XiCours()->TrouverArticle(k);
    if (!c || !EstPlace(*c) || !StatutGenant(c->StatutCours) ||
        c->Parente == TypeParenteCours::CoursPere)
      continue;
    if (B->XiCoursGenantSession()->GetPrioriteCoursDansSession(k, ASession) != pcgObligatoire)
      continue;
    for (const TPlacementSession& x : q->PlacementsDuCours(ASession, *c)) {
      uint32_t a = 0, b = 0;
      if (!Intervalle(x.Place, x.Duree, ANombre, a, b)) continue;
      // The cancellation is tested for this placement's week alone: a course cancelled in one week
      // of the session still holds its places in the other weeks.
      TypeDomaine LSemaine;
      LSemaine.AjouterSemaine(x.Semaine);
      if (B->RequetesSubstituts()->AAnnulationSurDomaine(k, LSemaine, LCauses)) continue;
      for (uint32_t p = a; p < b; ++p) r.CoursPrioritaires.push_back(p);
    }
  }
  // Several courses, or one course in several weeks, can give the same place. The diagnostics use
  // binary_search on this list, so it has to end sorted; the duplicates are dropped as well.
  std::sort(r.CoursPrioritaires.begin(), r.CoursPrioritaires.end());
  r.CoursPrioritaires.erase(std::unique(r.CoursPrioritaires.begin(), r.CoursPrioritaires.end()),
                            r.CoursPrioritaires.end());
}

// Fills a row's raw data: its councils at each place, its unavailable places and its conflicting
// courses. MarquerIndisponibilitesDesConseils and PreparerRubriques must have run before, since
// this reads the council flags and adds to the counts in f.Impossibilites. Each row may pass only
// once per preparation, or it would be counted twice.
void CalculerRubrique(TBaseXiSco* B, TypeFicheConseil& f, TypeRubriqueConseil& r) {
  const uint32_t n = f.NombrePlacesSession;
  r.NombrePlacesRubrique = int32_t(n);
  // Rounded up to whole 32-bit words, with the sum in 64 bits so that it cannot wrap: 64 places
  // take 2 words, 70 places take 3, of which the last uses 6 bits.
  r.NombreBitsetsRubrique = int32_t((uint64_t(n) + 31) / 32);
  r.KIVRubrique.assign(n, {});
  r.VoeuxRubrique.assign(size_t(r.NombreBitsetsRubrique), 0);
  r.CoursPrioritaires.clear();
  r.ConseilsObligatoires.clear();
  r.DiagnosticRubrique.assign(n, 0);
  const uint32_t s = f.NumeroSessionFiche;
  if (r.GenreRubriqueConseil == RubClasseConseil) {
    // Appended, not replaced, so the callers empty this list before they compute rows.
    f.NumerosClassesConseil.push_back(r.NumeroRessource);
    // A class has no unavailabilities of its own here: it takes the places where the sheet's
    // council is unavailable.
    for (uint32_t p = 0; p < n; ++p)
      if (f.Impossibilites[p] & KImpossibleUnConseil) r.VoeuxRubrique[p / 32] |= 1u << (p % 32);
  } else {
    // Each placed council is listed under every session place it covers. A council at place 4 with
    // duration 2 is entered in KIVRubrique[4] and KIVRubrique[5].
    for (uint32_t d : ConseilsEtVoeux(B, s, r)) {
      const TypeCours* c = CoursDuConseil(B, d);
      uint32_t a = 0, b = 0;
      if (!c || !EstPlace(*c) || !Intervalle(c->Place, c->Duree, n, a, b)) continue;
      for (uint32_t p = a; p < b; ++p) {
        std::vector<uint32_t>& x = r.KIVRubrique[p];
        // Keeps each place's list sorted and without duplicates, even if a council is returned
        // twice.
        auto i = std::lower_bound(x.begin(), x.end(), d);
        if (i == x.end() || *i != d) x.insert(i, d);
      }
    }
    // Unavailable places beyond the session's do not exist.
    if (n % 32 && !r.VoeuxRubrique.empty()) r.VoeuxRubrique.back() &= (1u << (n % 32)) - 1;
    for (uint32_t p = 0; p < n; ++p) {
      uint32_t& w = f.Impossibilites[p];
      // A row adds one at a place however many councils it has there. The count stops at the value
      // of its mask, so that one more row cannot carry into the flag bits held in the same word.
      if (!r.KIVRubrique[p].empty() &&
          (w & KMasqueCompteImpossibilite) < KMasqueCompteImpossibilite)
        ++w;
      if (BitPose(r.VoeuxRubrique, p)) w |= KImpossibleParticipant;
    }
  }
  // Only course resources have a timetable to search; rows that come from convocations keep an
  // empty list.
  if (EstRubriqueDeRessource(r.GenreRubriqueConseil)) RemplirCoursPrioritaires(B, s, n, r);
}

bool RelationObligatoire(TBaseXiSco* B, uint32_t ACours, TypeGenreRessource g, uint32_t r) {
  TXiRelationCoursRessource* rc = B->XiRelationCoursRessource();
  // A course may hold several relations to one resource; a single mandatory one decides.
  for (uint32_t n : rc->ListerRelationsDuCoursEtRessource(ACours, g, r))
    if (rc->Article(n).RessourceObligatoire) return true;
  return false;
}

// The row's participant is mandatory in council D.
bool ObligatoireDans(TBaseXiSco* B, const TypeRubriqueConseil& r, uint32_t D) {
  // The obligation is stored in two places: on the course's relation for teachers, classes and
  // rooms, on the convocation for the others.
  if (EstRubriqueDeRessource(r.GenreRubriqueConseil))
    return RelationObligatoire(B, B->XiConseilDeClasse()->GetNumeroCours(D), r.GenreRessource,
                               r.NumeroRessource);
  TXiConvocationConseil* t = B->XiConvocationConseil();
  auto Obligatoire = [&](TypeGenreConvocationConseil g) {
    // A convocation that is not found counts as not mandatory.
    const TypeConvocationConseil* v =
        t->TrouverArticle(t->ChercherConvocation(g, r.NumeroRessource, D));
    return v && v->EstObligatoire;
  };
  switch (r.GenreRubriqueConseil) {
    case RubPresidentConseil:
    case RubAutreConseil:
      return Obligatoire(GCC_President) || Obligatoire(GCC_AutrePersonnel);
    case RubEleveConseil:
      return Obligatoire(GCC_Eleve);
    case RubParentDEleveConseil:
      return Obligatoire(GCC_Responsable);
    default:
      return false;
  }
}

// The row's byte at every session place, and the busy teachers' counts.
void DiagnostiquerRubrique(TBaseXiSco* B, TypeFicheConseil& f, TypeRubriqueConseil& r, uint32_t C) {
  // Needs the lists CalculerRubrique has filled, and adds to the teacher counts that
  // PreparerRubriques has zeroed. C is the sheet's own council.
  const TypeGenreRubriqueConseil g = r.GenreRubriqueConseil;
  const bool LProf = EstRubriqueProfesseur(g);
  for (uint32_t p = 0; p < f.NombrePlacesSession; ++p) {
    TypeDiagnosticsConseil d;
    const bool LGenant =
        std::binary_search(r.CoursPrioritaires.begin(), r.CoursPrioritaires.end(), p);
    if (LGenant) d.Inclure(DCoursGenant);
    bool LAilleurs = false, LObligatoireAilleurs = false;
    for (uint32_t D : r.KIVRubrique[p]) {
      // The council must not conflict with itself, and KIVRubrique may list it at its present
      // place.
      if (D == C) continue;
      LAilleurs = true;
      // The lookup stops after the first mandatory council elsewhere, as only teacher rows use the
      // answer and one is enough.
      if (LProf && !LObligatoireAilleurs)
        LObligatoireAilleurs =
            RelationObligatoire(B, B->XiConseilDeClasse()->GetNumeroCours(D),
                                TypeGenreRessource::Professeur, r.NumeroRessource);
    }
    if (LAilleurs)
      d.Inclure(LProf ? DConseilProf : g == RubAutreConseil ? DConseilAutre : DConseil);
    const bool LIndisponible = BitPose(r.VoeuxRubrique, p);
    if (LIndisponible) {
      d.Inclure(DIndisponible);
      // An unavailability also raises DConseilProf for these kinds; a president or class row gets
      // DIndisponible alone.
      if (LProf || g == RubEleveConseil || g == RubParentDEleveConseil || g == RubAutreConseil)
        d.Inclure(DConseilProf);
    }
    if (LProf) {
      // A row adds to at most one of the two counts at a place. For a teacher mandatory in this
      // council, an optional council elsewhere at place 5 adds to NombreProfsOccupes[5]; if the
      // teacher is also unavailable there, NombreProfsOccupesBloquant[5] goes up instead. A
      // teacher who is optional here never blocks.
      if (r.NombreConseilsObligatoires > 0) {
        if (LObligatoireAilleurs || LIndisponible || LGenant)
          ++f.NombreProfsOccupesBloquant[p];
        else if (LAilleurs)
          ++f.NombreProfsOccupes[p];
      } else if (LAilleurs || LIndisponible || LGenant) {
        ++f.NombreProfsOccupes[p];
      }
    }
    r.DiagnosticRubrique[p] = OctetDiagnostics(d);
  }
}

// Every row's bytes over the council's placed interval, after its day's
// bytes are cleared; then whether the place holds the session's maximum.
void DiagnostiquerPlacement(TBaseXiSco* B, TypeFicheConseil& f, uint32_t C, const TypeCours& c,
                            const TypeSessionConseil& s, const TypeRubriqueConseil* ASeule) {
  // Unlike DiagnostiquerRubrique, this tells locked and mandatory councils apart, and it covers
  // only the places the council occupies. When none of them lies in the session it returns at
  // once, leaving the bytes and DepassementNbMaxConseils as they were.
  const uint32_t n = f.NombrePlacesSession;
  uint32_t a = 0, b = 0;
  if (!Intervalle(c.Place, c.Duree, n, a, b)) return;
  uint32_t j0 = 0, j1 = 0;
  // The day is the block of DureeParJour places that holds the council's first place. With 12
  // places a day, place 27 gives 12 * (27 / 12) = 24, so [24, 36) is cleared. The test on
  // DureeParJour comes first because it also guards the division.
  const bool LJour =
      s.DureeParJour > 0 &&
      Intervalle(int64_t(s.DureeParJour) * (c.Place / s.DureeParJour), s.DureeParJour, n, j0, j1);
  for (TypeRubriqueConseil& r : f.ListeRubriques) {
    // Heading rows have resource 0 and no diagnostic. ASeule is compared by address, so it must
    // point into this very list.
    if (r.NumeroRessource == 0 || (ASeule && &r != ASeule)) continue;
    // A row not computed for this number of places gets its array here, before the fill and the
    // writes index it.
    if (r.DiagnosticRubrique.size() != n) r.DiagnosticRubrique.assign(n, 0);
    if (LJour) std::fill(r.DiagnosticRubrique.begin() + j0, r.DiagnosticRubrique.begin() + j1, 0);
    for (uint32_t p = a; p < b; ++p) {
      TypeDiagnosticsConseil d;
      if (BitPose(r.VoeuxRubrique, p)) d.Inclure(DIndisponible);
      if (std::binary_search(r.CoursPrioritaires.begin(), r.CoursPrioritaires.end(), p))
        d.Inclure(DCoursGenant);
      // A row whose councils were not listed has an empty KIVRubrique and gets only the two tests
      // above.
      if (p < r.KIVRubrique.size())
        for (uint32_t D : r.KIVRubrique[p]) {
          // The sheet's own council and a council whose course is not found add nothing.
          const TypeCours* x = D == C ? nullptr : CoursDuConseil(B, D);
          if (!x) continue;
          d.Inclure(x->Etat == TypeEtatCours::Impose ? DConseilVerrouille : DConseil);
          if (ObligatoireDans(B, r, D)) d.Inclure(DConseilObligatoire);
        }
      // Added to what the byte holds: inside the cleared day that is 0, while places past that day
      // keep the bits DiagnostiquerRubrique set.
      r.DiagnosticRubrique[p] |= OctetDiagnostics(d);
    }
  }
  // ConseilsChevauchants leaves this council out, hence >=: with a maximum of 2, two others that
  // meet it already fill the session and one does not. A maximum of 0 means no limit.
  f.DepassementNbMaxConseils =
      s.NbMaxConseils != 0 &&
      ConseilsChevauchants(B, C, f.NumeroSessionFiche, c) >= s.NbMaxConseils;
}

// The one row an obligation reads: its byte at the council's place
// depends on that row alone, so the others are listed but not computed.
// AAjouter: the row is added when the council does not hold it.
struct TRubriqueVisee {
  uint32_t Ressource = 0;
  TypeGenreRubriqueConseil Genre = RubProfesseurConseil;
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;
  // ConflitSiObligatoire sets only the first two fields, so it keeps this default and a person
  // without a row yields no row. ConflitSiObligatoireProfesseur sets it to true.
  bool AAjouter = false;
  bool Obligatoire = false;
};

void MarquerIndisponibilitesDesConseils(TBaseXiSco* B, TypeFicheConseil& f);
void PreparerRubriques(TypeFicheConseil& f);

// The sheet of the council alone: every row computed, or only AVisee.
TypeRubriqueConseil* Evaluer(TBaseXiSco* B, uint32_t AConseil, TypeFicheConseil& f,
                             const TRubriqueVisee* AVisee) {
  // The result points into f.ListeRubriques and is valid only until the sheet is released. It is
  // null for an unknown council, for a wanted row that is neither held nor to be added, and for a
  // full evaluation, which asks for no row.
  LibererFiche(f);
  const TypeConseilDeClasse* k = B->XiConseilDeClasse()->TrouverArticle(AConseil);
  if (!k) return nullptr;
  InitialiserFiche(B, f, k->NumeroSession);
  // Not recomputed yet: the wanted row may still have to be added, and the computation comes
  // below.
  AjouterConseil(B, f, AConseil, false);
  TypeRubriqueConseil* r = nullptr;
  if (AVisee) {
    r = TrouverRubrique(f, AVisee->Ressource, AVisee->Genre, AVisee->GenreRessource);
    if (!r && AVisee->AAjouter) {
      AjouterRubrique(
          f, AVisee->Ressource,
          RangDans(B->GetTableDeGenreRessource(AVisee->GenreRessource), AVisee->Ressource),
          AVisee->Genre, AVisee->Obligatoire, 1, AVisee->GenreRessource);
      r = TrouverRubrique(f, AVisee->Ressource, AVisee->Genre, AVisee->GenreRessource);
    }
    if (!r) return nullptr;
  }
  const TypeSessionConseil* s = B->XiSessionConseil()->TrouverArticle(k->NumeroSession);
  if (!s) return r;
  if (!AVisee) {
    CalculerFiche(B, f);
  } else {
    // The same order as in CalculerFiche, for one row: flags first, then counts zeroed, then the
    // row. DiagnostiquerRubrique is left out, since DiagnostiquerPlacement writes this row's bytes
    // at the council's places.
    MarquerIndisponibilitesDesConseils(B, f);
    f.NumerosClassesConseil.clear();
    // The sheet is empty when AjouterConseil found no course, and there is then nothing to
    // compute.
    if (f.Conseils.size() == 1) {
      PreparerRubriques(f);
      CalculerRubrique(B, f, *r);
    }
  }
  const TypeCours* c = CoursDuConseil(B, AConseil);
  // With a full evaluation r is null, which makes DiagnostiquerPlacement treat every row that has
  // a resource.
  if (f.Conseils.size() == 1 && c && EstPlace(*c))
    DiagnostiquerPlacement(B, f, AConseil, *c, *s, r);
  return r;
}

// The council's first place when its course is placed inside the session's
// places.
bool PremierePlace(TBaseXiSco* B, uint32_t AConseil, uint32_t& APlace) {
  const TypeConseilDeClasse* k = B->XiConseilDeClasse()->TrouverArticle(AConseil);
  const TypeCours* c = CoursDuConseil(B, AConseil);
  const TypeSessionConseil* s =
      k ? B->XiSessionConseil()->TrouverArticle(k->NumeroSession) : nullptr;
  // Compared with the same capped number of places as InitialiserFiche uses, so a place returned
  // here is an index within the sheet's arrays. APlace is set only on true.
  if (!c || !s || !EstPlace(*c) || c->Place >= std::min(s->PlacesDansSession, KPlacesSessionMax))
    return false;
  APlace = c->Place;
  return true;
}

uint8_t OctetA(TypeFicheConseil& f, const TypeRubriqueConseil* r, uint32_t p,
               const TypeDiagnosticsConseil& AMasque) {
  // The byte is read before the sheet is released, because r points into it. A missing row, or one
  // without bytes, gives 0.
  const uint8_t LOctet = r && p < r->DiagnosticRubrique.size() ? r->DiagnosticRubrique[p] : 0;
  LibererFiche(f);
  return LOctet & OctetDiagnostics(AMasque);
}

}  // namespace fiche_conseil

using namespace fiche_conseil;

// Invalidates any pointer to a row of the sheet.
void LibererFiche(TypeFicheConseil& AFiche) {
  AFiche = TypeFicheConseil{};
}

void InitialiserFiche(TBaseXiSco* ABase, TypeFicheConseil& f, uint32_t ANumeroSession) {
  LibererFiche(f);
  const TypeSessionConseil* s = ABase->XiSessionConseil()->TrouverArticle(ANumeroSession);
  f.NumeroSessionFiche = ANumeroSession;
  // An unknown session gives 0 places: the arrays stay empty and the loops over places do nothing.
  f.NombrePlacesSession = s ? std::min(s->PlacesDansSession, KPlacesSessionMax) : 0;
  f.Impossibilites.assign(f.NombrePlacesSession, 0);
  f.LignePremiereRubrique.fill(1);
  f.NombreRubriquesDuGenre.fill(0);
  for (size_t g = 0; g < KNombreGenresRubriqueConseil; ++g)
    AjouterRubrique(f, 0, 0, static_cast<TypeGenreRubriqueConseil>(g), false, 1);
}

// Resource, kind and resource kind together identify a row: the same number can stand for a
// teacher in one table and a room in another. Resource 0 finds a heading.
TypeRubriqueConseil* TrouverRubrique(TypeFicheConseil& f, uint32_t ARessource,
                                     TypeGenreRubriqueConseil AGenre,
                                     TypeGenreRessource AGenreRessource) {
  for (TypeRubriqueConseil& r : f.ListeRubriques)
    if (r.NumeroRessource == ARessource && r.GenreRubriqueConseil == AGenre &&
        r.GenreRessource == AGenreRessource)
      return &r;
  return nullptr;
}

void AjouterRubrique(TypeFicheConseil& f, uint32_t ARessource, int32_t ARang,
                     TypeGenreRubriqueConseil AGenre, bool AObligatoire, int32_t APoids,
                     TypeGenreRessource AGenreRessource) {
  // One walk: the row of the resource (its rank is its table's, the same
  // all along), or the place of a new one.
  auto i = f.ListeRubriques.begin();
  for (; i != f.ListeRubriques.end(); ++i) {
    // Rows are ordered by kind, then rank, and a new one goes after those of equal rank. A heading
    // has rank 0 and comes first, so it stays ahead of its kind even when a participant's rank is
    // 0 too.
    if (i->GenreRubriqueConseil > AGenre || (i->GenreRubriqueConseil == AGenre && i->Rang > ARang))
      break;
    if (i->NumeroRessource == ARessource && i->GenreRubriqueConseil == AGenre &&
        i->GenreRessource == AGenreRessource) {
      // One row serves all the councils of a participant: present in two, mandatory in one, with
      // weight 1, it holds 2 associated and 1 mandatory.
      i->NombreConseilsAssocies += APoids;
      if (AObligatoire) i->NombreConseilsObligatoires += APoids;
      return;
    }
  }
  TypeRubriqueConseil r;
  r.NumeroRessource = ARessource;
  r.Rang = ARang;
  r.GenreRubriqueConseil = AGenre;
  r.GenreRessource = AGenreRessource;
  r.NombreConseilsAssocies = APoids;
  r.NombreConseilsObligatoires = AObligatoire ? APoids : 0;
  r.NombrePlacesRubrique = int32_t(f.NombrePlacesSession);
  r.NombreBitsetsRubrique = int32_t((uint64_t(f.NombrePlacesSession) + 31) / 32);
  f.ListeRubriques.insert(i, std::move(r));
  ++f.NombreRubriques;
  ++f.NombreRubriquesDuGenre[AGenre];
  // The new row pushes the first line of every later kind down by one; its own kind still starts
  // at the same line.
  for (size_t g = size_t(AGenre) + 1; g < KNombreGenresRubriqueConseil; ++g)
    ++f.LignePremiereRubrique[g];
}

void EnleverRubrique(TypeFicheConseil& f, uint32_t ARessource, TypeGenreRubriqueConseil AGenre,
                     bool AObligatoire, int32_t APoids, TypeGenreRessource AGenreRessource) {
  TypeRubriqueConseil* r = TrouverRubrique(f, ARessource, AGenre, AGenreRessource);
  // Taking off a participant who has no row changes nothing.
  if (!r) return;
  r->NombreConseilsAssocies -= APoids;
  if (AObligatoire) r->NombreConseilsObligatoires -= APoids;
  // The row stays while another council of the sheet still needs it.
  if (r->NombreConseilsAssocies > 0) return;
  // Compared by address, so exactly the row found above goes and r must not be used afterwards.
  // The counters below undo what AjouterRubrique did.
  f.ListeRubriques.remove_if([r](const TypeRubriqueConseil& x) { return &x == r; });
  --f.NombreRubriques;
  --f.NombreRubriquesDuGenre[AGenre];
  for (size_t g = size_t(AGenre) + 1; g < KNombreGenresRubriqueConseil; ++g)
    --f.LignePremiereRubrique[g];
}

void AjouterConseil(TBaseXiSco* ABase, TypeFicheConseil& f, uint32_t AConseil, bool ARecalculer) {
  const TypeConseilDeClasse* k = ABase->XiConseilDeClasse()->TrouverArticle(AConseil);
  const TypeCours* c = k ? ABase->XiCours()->TrouverArticle(k->NumeroCours) : nullptr;
  // Conseils is kept sorted, which this search and the one in EnleverConseil rely on. A council
  // already present is ignored, so its duration and rows are not counted twice.
  auto i = std::lower_bound(f.Conseils.begin(), f.Conseils.end(), AConseil);
  if (!c || (i != f.Conseils.end() && *i == AConseil)) return;
  f.DureeDesCours += c->Duree;
  if (k->EstExtrait) f.DureeSelection += int32_t(c->Duree);
  f.Conseils.insert(i, AConseil);
  RubriquesDuConseil(ABase, f, AConseil, k->NumeroCours, 1);
  if (ARecalculer) CalculerFiche(ABase, f);
}

void EnleverConseil(TBaseXiSco* ABase, TypeFicheConseil& f, uint32_t AConseil, bool ARecalculer) {
  auto i = std::lower_bound(f.Conseils.begin(), f.Conseils.end(), AConseil);
  if (i == f.Conseils.end() || *i != AConseil) return;
  // Taken out even when the council or its course is no longer stored; durations and rows can be
  // undone only with the course at hand.
  f.Conseils.erase(i);
  const TypeConseilDeClasse* k = ABase->XiConseilDeClasse()->TrouverArticle(AConseil);
  const TypeCours* c = k ? ABase->XiCours()->TrouverArticle(k->NumeroCours) : nullptr;
  if (c) {
    // Limited to what is left, as the course may have grown since it was added: 2 recorded and 3
    // to take off give 0.
    f.DureeDesCours -= std::min(f.DureeDesCours, c->Duree);
    if (k->EstExtrait) f.DureeSelection -= int32_t(c->Duree);
    RubriquesDuConseil(ABase, f, AConseil, k->NumeroCours, -1);
  }
  // An empty sheet starts again from 0, whatever difference changed durations have left.
  if (f.Conseils.empty()) f.DureeDesCours = 0;
  if (ARecalculer) CalculerFiche(ABase, f);
}

namespace fiche_conseil {

// Bit 30 where a council of the sheet is unavailable, bit 26 where all are.
void MarquerIndisponibilitesDesConseils(TBaseXiSco* B, TypeFicheConseil& f) {
  const uint32_t n = f.NombrePlacesSession;
  f.Impossibilites.assign(n, 0);
  // Only the first council can set the bit for all, and each later council clears it where it is
  // available. If the first is unavailable at 3 and 4 and the second at 4 and 5, all three places
  // get the bit for one, and only place 4 keeps the bit for all.
  bool LPremier = true;
  TXiIndisponibiliteConseil* t = B->XiIndisponibiliteConseil();
  std::vector<bool> LIndisponible;
  for (uint32_t k : f.Conseils) {
    // Gathered per council before the flags are touched, so several records of one council act as
    // one set of places.
    LIndisponible.assign(n, false);
    for (uint32_t i : t->ListerIndisponibilitesDuConseil(k)) {
      const TypeIndisponibiliteConseil& x = t->Article(i);
      uint32_t a = 0, b = 0;
      // PlaceFin is included, hence the + 1: places 3 to 5 make a duration of 3. A record whose
      // end comes before its start is skipped.
      if (x.PlaceFin < x.PlaceDebut ||
          !Intervalle(x.PlaceDebut, int64_t(x.PlaceFin) - x.PlaceDebut + 1, n, a, b))
        continue;
      for (uint32_t p = a; p < b; ++p) LIndisponible[p] = true;
    }
    for (uint32_t p = 0; p < n; ++p) {
      uint32_t& w = f.Impossibilites[p];
      if (LIndisponible[p])
        w |= LPremier ? KImpossibleUnConseil | KImpossibleTousConseils : KImpossibleUnConseil;
      else
        w &= ~KImpossibleTousConseils;
    }
    LPremier = false;
  }
}

void PreparerRubriques(TypeFicheConseil& f) {
  const uint32_t n = f.NombrePlacesSession;
  // Clears the counts and keeps the flags, so this runs after MarquerIndisponibilitesDesConseils
  // and before the rows add to the counts.
  for (uint32_t& w : f.Impossibilites) w &= KMasqueDrapeauxImpossibilite;
  f.DiagnosticFiche.assign(n, 0);
  f.NombreProfsOccupesBloquant.assign(n, 0);
  f.NombreProfsOccupes.assign(n, 0);
}

}  // namespace fiche_conseil

void CalculerFiche(TBaseXiSco* ABase, TypeFicheConseil& f) {
  if (!ABase->XiSessionConseil()->TrouverArticle(f.NumeroSessionFiche)) return;
  MarquerIndisponibilitesDesConseils(ABase, f);
  f.NumerosClassesConseil.clear();
  // With no council or several, only the flags in Impossibilites are brought up to date; the rows
  // keep what they held before.
  if (f.Conseils.size() != 1) return;
  PreparerRubriques(f);
  // Heading rows, resource 0, have nothing to compute.
  for (TypeRubriqueConseil& r : f.ListeRubriques)
    if (r.NumeroRessource != 0) CalculerRubrique(ABase, f, r);
  for (TypeRubriqueConseil& r : f.ListeRubriques)
    if (r.NumeroRessource != 0) DiagnostiquerRubrique(ABase, f, r, f.Conseils.front());
}

// Any earlier content of AFiche is dropped first; for an unknown council the sheet comes back
// empty.
void EvaluerConseil(TBaseXiSco* ABase, uint32_t AConseil, TypeFicheConseil& AFiche) {
  Evaluer(ABase, AConseil, AFiche, nullptr);
}

// Looks at the council's first place only, whatever its duration, and keeps the bits of AMasque.
// The result is 0 for a council not placed within its session and for a person without a row in
// it.
uint8_t ConflitSiObligatoire(TBaseXiSco* ABase, TypeGenreConvocationConseil AGenre,
                             uint32_t APersonne, const TypeDiagnosticsConseil& AMasque,
                             uint32_t AConseil) {
  uint32_t p = 0;
  if (!PremierePlace(ABase, AConseil, p)) return 0;
  const TRubriqueVisee LRubrique{APersonne, RubriqueDeConvocation(AGenre)};
  TypeFicheConseil f;
  return OctetA(f, Evaluer(ABase, AConseil, f, &LRubrique), p, AMasque);
}

uint8_t ConflitSiObligatoireProfesseur(TBaseXiSco* ABase, TypeGenreRessource AGenre,
                                       uint32_t ARessource, const TypeDiagnosticsConseil& AMasque,
                                       uint32_t AConseil, bool AObligatoire) {
  uint32_t p = 0;
  if (!PremierePlace(ABase, AConseil, p)) return 0;
  // The resource is weighed as if it were in the council: a row it lacks is added to the temporary
  // sheet only, and the base is not written. AObligatoire counts only for such an added row.
  const TRubriqueVisee LRubrique{ARessource,
                                 RubriqueDeRessource(ABase, AGenre, ARessource, AConseil), AGenre,
                                 true, AObligatoire};
  TypeFicheConseil f;
  return OctetA(f, Evaluer(ABase, AConseil, f, &LRubrique), p, AMasque);
}

// The same test as at the end of DiagnostiquerPlacement, made straight from the stored councils
// without building a sheet.
bool DepassementNbMaxConseils(TBaseXiSco* ABase, uint32_t AConseil) {
  const TypeConseilDeClasse* k = ABase->XiConseilDeClasse()->TrouverArticle(AConseil);
  const TypeCours* c = CoursDuConseil(ABase, AConseil);
  const TypeSessionConseil* s =
      k ? ABase->XiSessionConseil()->TrouverArticle(k->NumeroSession) : nullptr;
  if (!c || !s || !EstPlace(*c) || c->Duree == 0 || s->NbMaxConseils == 0) return false;
  return ConseilsChevauchants(ABase, AConseil, k->NumeroSession, *c) >= s->NbMaxConseils;
}

}  // namespace tessaron
