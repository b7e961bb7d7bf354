// The operations over the kinds of web space.
#include "school/model/core/Type_GenreEspace.h"

namespace tessaron {

// Maps the kinds of web space to their mobile forms, audiences and users through fixed switches,
// keeping no state. The two mobile conversions undo each other for teacher, parent and pupil;
// other values pass through, so a caller need not test the kind first. A kind added to the
// enumeration falls into the default branches until it gets its own case.
TypeEnsembleGenreEspace TTypeGenreEspace::GetListeEspaces(bool AAvecEspaceMobile,
                                                          bool AAvecEspaceCommun) {
  TypeEnsembleGenreEspace r{Espace_Professeur, Espace_Parent,   Espace_Eleve,
                            Espace_Entreprise, Espace_Academie, Espace_Etablissement};
  if (AAvecEspaceMobile)
    r = r + TypeEnsembleGenreEspace{Mobile_Eleve, Mobile_Parent, Mobile_Professeur};
  if (AAvecEspaceCommun) r.Inclure(Espace_Commun);
  return r;
}

TypeGenreInternetPublic TTypeGenreEspace::GetPublicDEspace(TypeGenreEspace AEspace) {
  switch (AEspace) {
    case Espace_Professeur:
      return InternetPublic_Professeur;
    case Espace_Eleve:
      return InternetPublic_Eleve;
    case Espace_Entreprise:
      return InternetPublic_MaitreDeStage;
    case Espace_Academie:
      return InternetPublic_Inspecteur;
    case Espace_Etablissement:
      return InternetPublic_Personnel;
    default:
      // Espace_Parent arrives here along with the common, mobile and administration values.
      // Mobile_Eleve therefore gives InternetPublic_Parent, and gives InternetPublic_Eleve only
      // when passed through EspaceMobileToEspace first.
      return InternetPublic_Parent;
  }
}

TypeGenreEspace TTypeGenreEspace::EspaceToEspaceMobile(TypeGenreEspace AEspace) {
  switch (AEspace) {
    case Espace_Professeur:
      return Mobile_Professeur;
    case Espace_Parent:
      return Mobile_Parent;
    case Espace_Eleve:
      return Mobile_Eleve;
    default:
      // Spaces with no mobile form, such as Espace_Entreprise, stay as they are, and so does a
      // space already mobile: converting twice equals converting once.
      return AEspace;
  }
}

TypeGenreEspace TTypeGenreEspace::EspaceMobileToEspace(TypeGenreEspace AEspace) {
  switch (AEspace) {
    case Mobile_Eleve:
      return Espace_Eleve;
    case Mobile_Parent:
      return Espace_Parent;
    case Mobile_Professeur:
      return Espace_Professeur;
    default:
      return AEspace;
  }
}

bool TTypeGenreEspace::EstUnEspaceMobile(TypeGenreEspace AEspace) {
  return AEspace == Mobile_Eleve || AEspace == Mobile_Parent || AEspace == Mobile_Professeur;
}

TypeGenreEspace TTypeGenreEspace::UtilisateurInternetToEspace(
    TypeUtilisateurInternet AUtilisateur) {
  switch (AUtilisateur) {
    case UtilisateurInternet_Professeur:
      return Espace_Professeur;
    case UtilisateurInternet_Responsable:
      return Espace_Parent;
    case UtilisateurInternet_Eleve:
      return Espace_Eleve;
    case UtilisateurInternet_MaitreDeStage:
      return Espace_Entreprise;
    case UtilisateurInternet_Inspecteur:
      return Espace_Academie;
    case UtilisateurInternet_Personnel:
      return Espace_Etablissement;
    default:
      // UtilisateurInternet_Aucun ends here.
      return Espace_Commun;
  }
}

}  // namespace tessaron
