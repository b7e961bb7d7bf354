// The display query of course tags.
#include "school/queries/timetable/RequetesVisuEtiquetteCours.h"

#include <vector>

#include "foundation/noyau/Format.h"
#include "school/model/timetable/TableSco_AbsenceRessource.h"
#include "school/model/timetable/TableSco_EtiquetteCours.h"
#include "school/model/timetable/TableSco_RelationCoursEtiquette.h"
#include "school/model/timetable/TableSco_RelationCoursRessource.h"
#include "school/model/timetable/TableSco_RelationCoursSubstitut.h"
#include "school/queries/people/RequetesVisuProfesseur.h"
#include "school/queries/timetable/RequetesAbsenceRessource.h"

namespace tessaron {

namespace {

// Shared by normal and replacement courses, so that a council gives the same tag to both.
constexpr TypeCausesAnnulationCours KCausesConseilEtiquette{cacSessionConseil, cacConseilDeClasse};
// The catch-all set, tested last for a normal course. It repeats the manual, absence and council
// causes on purpose of order: the narrower tests must run first, or their more precise tags would
// be hidden by the plain cancelled one.
constexpr TypeCausesAnnulationCours KToutesCausesEtiquette{
    cacAbsence,         cacManuelle,
    cacPourFairePlace,  cacTemporaire,
    cacSubstitut,       cacSessionConseil,
    cacConseilDeClasse, cacJourFerie,
    cacHistorique,      cacMalveroSuperposition};

}  // namespace

// The pointers are stored untested. A missing one is handled where it is used: without FCours or
// FSubstituts no tag is computed, while without the others a step is skipped or a plainer text is
// kept.
TRequetesVisuEtiquetteCours::TRequetesVisuEtiquetteCours(
    TXiEtiquetteCours* AEtiquettes, TXiCours* ACours, TXiAnnulationCours* AAnnulations,
    TXiAbsenceRessource* AAbsences, TXiRelationCoursEtiquette* ARelationsEtiquette,
    TXiRelationCoursRessource* ARelationsCours, TXiRelationCoursSubstitut* ARelationsSubstitut,
    TRequetesSubstituts* ASubstituts, TRequetesAbsenceRessource* ARequetesAbsences,
    TRequetesVisuProfesseur* AVisuProfesseur)
    : FEtiquettes(AEtiquettes),
      FCours(ACours),
      FAnnulations(AAnnulations),
      FAbsences(AAbsences),
      FRelationsEtiquette(ARelationsEtiquette),
      FRelationsCours(ARelationsCours),
      FRelationsSubstitut(ARelationsSubstitut),
      FSubstituts(ASubstituts),
      FRequetesAbsences(ARequetesAbsences),
      FVisuProfesseur(AVisuProfesseur) {}

// Works in two stages. The rank from ClassementSubstitut settles 0 to 3, 6 and unlisted values at
// once; ranks 4, 5 and 7 leave the switch and are settled by the comparison bits, in an order that
// matters. For example rank 4 without room bits but with CSub_MemesClasses and
// CSub_MemesProfesseurs ends as OCEC_Pre_ChangementSalle.
TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::OrigineDeRemplacement(
    TypeComparaisonSubstitut AComparaison, bool ADetail) {
  const auto Bit = [AComparaison](TypeComparaisonSubstitut ABit) {
    return (AComparaison & ABit) != 0;
  };
  const TypeClassementSubstitut k = TRequetesSubstituts::ClassementSubstitut(AComparaison);
  switch (k) {
    case 0:
      return OCEC_Pre_ATraiter;
    case 1:
      return OCEC_Pre_Maintenu;
    case 2:
      return OCEC_Pre_Deplace;
    case 3:
      return OCEC_Pre_Modifie;
    case 6:
      return OCEC_Pre_Exceptionnel;
    case 4:
    case 5:
    case 7:
      break;
    default:
      return OCEC_Pre_Modifie;
  }
  // Tested before rank 7, so the same comparison can differ with ADetail: a rank 7 with the same
  // classes and no CSub_ProfesseursParmi is a replacement with detail and a maintained course
  // without it.
  if (ADetail && Bit(CSub_MemesClasses) && !Bit(CSub_ProfesseursParmi))
    return OCEC_Pre_Remplacement;
  if (k == 7) return OCEC_Pre_Maintenu;
  // Ranks 4 and 5 are left here. Either room bit makes both a replacement, so this must stay ahead
  // of the rank 5 answer.
  if (Bit(CSub_MemesSalles) || Bit(CSub_SallesParmi)) return OCEC_Pre_Remplacement;
  if (k == 5) return OCEC_Pre_Modifie;
  // Just rank 4 gets this far: same classes and same teachers, with neither room bit set, mean
  // that the room is what changed.
  return Bit(CSub_MemesClasses) && Bit(CSub_MemesProfesseurs) ? OCEC_Pre_ChangementSalle
                                                              : OCEC_Pre_Modifie;
}

// The first matching cause wins: manual cancellation, then absences, then councils, then any
// listed cause. FSubstituts is used without a test, so the caller must have checked it, as
// EtiquetteAutomatiqueDeCours does. AAbsencesProfesseur is set to true on one path and never reset
// here.
TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::EtiquetteDeCoursNormal(
    uint32_t ACours, const TypeDomaine& ADomaine, bool& AAbsencesProfesseur) {
  if (FSubstituts->AAnnulationSurDomaine(ACours, ADomaine, TypeCausesAnnulationCours{cacManuelle}))
    return OCEC_Pre_Annule;

  // The teacher absences and the class or class-part absences that cancel
  // the course within the weeks.
  std::vector<uint32_t> LProfesseurs;  // with their motives
  // Filled in step with LProfesseurs: the same index in both designates one absence and its
  // motive.
  std::vector<uint32_t> LMotifs;
  bool LClasses = false;
  // Without either table the absences cannot be told apart. An absence cancellation then falls
  // through to the last test, whose set holds cacAbsence.
  if (FAnnulations && FAbsences) {
    for (uint32_t n : FAnnulations->ListerAnnulationsDuCoursSurDomaine(ACours, ADomaine)) {
      const TypeAnnulationCours& a = FAnnulations->Article(n);
      // NumeroCauseAnnulation is looked up among the absences, which makes sense just for this
      // cause, so the kind must be checked before the lookup.
      if (a.GenreCauseAnnulation != cacAbsence) continue;
      const TypeAbsenceRessource* x = FAbsences->TrouverArticle(a.NumeroCauseAnnulation);
      // A cancellation whose absence record is not found is left out of the sorting. So is an
      // absence of another kind, such as a room: both can still end as OCEC_Pre_Annule below.
      if (!x) continue;
      if (x->GenreRessource == TypeGenreRessource::Professeur) {
        LProfesseurs.push_back(a.NumeroCauseAnnulation);
        LMotifs.push_back(x->NumeroMotif);
      } else if (x->GenreRessource == TypeGenreRessource::Classe ||
                 x->GenreRessource == TypeGenreRessource::PartieDivision)
        LClasses = true;
    }
  }
  // A class absence alone has its own tag. Together with a teacher absence neither explains the
  // cancellation by itself, and the general cancelled tag is given.
  if (LClasses) return LProfesseurs.empty() ? OCEC_Pre_AbsenceClasse : OCEC_Pre_Annule;
  if (!LProfesseurs.empty()) {
    // Comparing each motive with the first is enough to find a mix: 5, 5, 8 stops at the third,
    // while 5, 5, 5 passes, as does a single absence.
    for (uint32_t m : LMotifs)
      if (m != LMotifs.front()) {
        // The flag is what separates this OCEC_Utilisateur from the one that means no cancellation
        // was found.
        AAbsencesProfesseur = true;
        return OCEC_Utilisateur;
      }
    // All motives are equal at this point, so the first absence can stand for the others. Without
    // the absence queries the status is SMAucun.
    const TypeStatutMotif LStatut =
        FRequetesAbsences ? FRequetesAbsences->StatutMotifDAbsence(LProfesseurs.front()) : SMAucun;
    return TXiEtiquetteCours::OrigineEtiquetteDeStatutMotif(LStatut);
  }

  if (FSubstituts->AAnnulationSurDomaine(ACours, ADomaine, KCausesConseilEtiquette))
    return OCEC_Pre_AnnuleParConseil;
  if (FSubstituts->AAnnulationSurDomaine(ACours, ADomaine, KToutesCausesEtiquette))
    return OCEC_Pre_Annule;
  return OCEC_Utilisateur;
}

TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::EtiquetteAutomatiqueDeCours(
    uint32_t ACours, const TypeDomaine& ADomaine, bool ADetail, bool& AAbsencesProfesseur) {
  // Reset before any return, so a caller may reuse its variable and still read a value that
  // belongs to this course.
  AAbsencesProfesseur = false;
  const TypeCours* c = FCours ? FCours->TrouverArticle(ACours) : nullptr;
  // Past this line FCours and FSubstituts are both known to be present. The code that runs on an
  // obtained tag relies on it.
  if (!c || !FSubstituts) return OCEC_Utilisateur;
  switch (c->StatutCours) {
    case TypeStatutCours::EnseignementNormal:
    case TypeStatutCours::EnseignementHistorique:
      return EtiquetteDeCoursNormal(ACours, ADomaine, AAbsencesProfesseur);
    case TypeStatutCours::EnseignementRemplacement:
      // A council takes precedence over the comparison with the nominal course, which is not even
      // computed in that case.
      if (FSubstituts->AAnnulationSurDomaine(ACours, ADomaine, KCausesConseilEtiquette))
        return OCEC_Pre_AnnuleParConseil;
      return OrigineDeRemplacement(FSubstituts->ComparerSubstitutAuNominal(ACours, ADomaine),
                                   ADetail);
    case TypeStatutCours::EnseignementAnnule:
      return OCEC_Pre_Annule;
    case TypeStatutCours::EnseignementPermanence:
      return OCEC_Pre_Permanence;
    // ConseilDeClasse also lands here: a course with that status earns no automatic tag.
    default:
      return OCEC_Utilisateur;
  }
}

UString TRequetesVisuEtiquetteCours::LibelleOrigine(TypeOrigineCreationEtiquetteCours AOrigine,
                                                    bool AParGenre, TypeGenreRessource AGenre) {
  // OCEC_Utilisateur stands for no predefined tag, so it has no label to look up.
  if (!FEtiquettes || AOrigine == OCEC_Utilisateur) return {};
  // The default label is the one shown to teachers.
  return FEtiquettes->LibelleStdParGenre(AOrigine,
                                         AParGenre ? AGenre : TypeGenreRessource::Professeur);
}

// Computes the tag, takes its label, then refines the text for OCEC_Pre_Remplacement alone. Each
// early return after the label is set keeps that label as the answer.
void TRequetesVisuEtiquetteCours::LibelleEtiquetteDeCours(uint32_t ACours,
                                                          const TypeDomaine& ADomaine, bool ADetail,
                                                          bool AParGenre, TypeGenreRessource AGenre,
                                                          UString& ATexte) {
  ATexte.clear();
  bool LAbsencesProfesseur = false;
  const TypeOrigineCreationEtiquetteCours o =
      EtiquetteAutomatiqueDeCours(ACours, ADomaine, ADetail, LAbsencesProfesseur);
  // Both conditions are needed: the origin says there is no tag, the flag says why.
  if (o == OCEC_Utilisateur && LAbsencesProfesseur) {
    ATexte = Charger(RS_EtiquetteAbsencesDeProfesseur);
    return;
  }
  ATexte = LibelleOrigine(o, AParGenre, AGenre);
  // A tag other than OCEC_Utilisateur proves that FCours and FSubstituts are present, which is why
  // they are used below without a test.
  if (o != OCEC_Pre_Remplacement || !FRelationsCours) return;

  // Compared a second time because the tag keeps just the outcome, and the CSub_ClasseCommune bit
  // is needed here.
  const TypeComparaisonSubstitut e = FSubstituts->ComparerSubstitutAuNominal(ACours, ADomaine);
  TypeEnsembleCardinal LRemplaces, LProfesseurs;
  FSubstituts->ProfesseursRemplacesDuSubstitut(ACours, ADomaine, LRemplaces);
  FRelationsCours->EnsembleRessourcesDuCours(ACours, TypeGenreRessource::Professeur, ADomaine,
                                             LProfesseurs);
  // A text about replaced teachers needs a class in common, at least one replaced teacher and at
  // least one teacher on the course in these weeks. Otherwise the plain label stays.
  if (!(e & CSub_ClasseCommune) || LRemplaces.Count() == 0 || LProfesseurs.Count() == 0) return;

  if (ADetail) {
    UString LNoms, LNom;
    for (uint32_t p : LRemplaces) {
      if (FVisuProfesseur) FVisuProfesseur->GetNomProfesseur(p, MNP_Nom_IPrenom, LNom);
      // The comma is added once LNoms holds text, so the list does not begin with one.
      if (!LNoms.empty()) LNoms += u", ";
      LNoms += LNom;
    }
    ATexte = Format(RS_EtiquetteRemplacementDe, {LNoms});
    return;
  }
  if (!FRelationsSubstitut) return;
  // Without detail, the nominal course decides whether the replacement label stays.
  const std::vector<uint32_t> LNominaux =
      FRelationsSubstitut->ListerRelationsDuCoursSubstitut(ACours);
  // With several nominal courses, or none, there is no single course to judge by, and the
  // replacement label stays.
  if (LNominaux.size() != 1) return;
  const TypeCours* n =
      FCours->TrouverArticle(FRelationsSubstitut->Article(LNominaux.front()).NumeroCoursNormal);
  // When the single nominal course is one of co-teaching, the label of a maintained course takes
  // the place of the replacement label. The tag itself is unchanged: EtiquetteAutomatiqueDeCours
  // still answers OCEC_Pre_Remplacement.
  if (n && n->EstUnCoursDeCoEnseignement())
    ATexte = LibelleOrigine(OCEC_Pre_Maintenu, AParGenre, AGenre);
}

// With AParGenre false the kind passed has no effect, since LibelleOrigine falls back to the
// teacher's label by itself.
void TRequetesVisuEtiquetteCours::LibelleEtiquetteDeCoursDefaut(uint32_t ACours,
                                                                const TypeDomaine& ADomaine,
                                                                bool ADetail, UString& ATexte) {
  LibelleEtiquetteDeCours(ACours, ADomaine, ADetail, false, TypeGenreRessource::Professeur, ATexte);
}

}  // namespace tessaron
