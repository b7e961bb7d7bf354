// The names and addresses of the persons of the school base, whatever their
// kind, worded through the display queries of their kind
// (IRequetesVisuIndividu), and the file name of a person's photo built from
// the person's names or national number. Used by the services that word
// letters, lists and photo files.
//
// A photo name is built from persons' names and may hold "/", "\" or "..":
// it is a text to compare, never a path. CheminFichierPhoto is the only way
// to turn it into one.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "school/queries/people/RequetesVisuIndividu.h"
#include "valeurs/EnumeresModele.h"

namespace tessaron {

class TBaseXiSco;

enum TypeModeNomFichierPhoto : uint8_t {
  MFP_NumeroNational,
  MFP_NomPuisPrenoms,
  MFP_NomPuisQuePremierPrenom,
  MFP_PrenomsPuisNom,
  MFP_Que1erPrenomPuisNom
};
TS_DECRIRE_ENUM(TypeModeNomFichierPhoto, MFP_NumeroNational, MFP_NomPuisPrenoms,
                MFP_NomPuisQuePremierPrenom, MFP_PrenomsPuisNom, MFP_Que1erPrenomPuisNom)

struct TypeParametresPhotos {
  // The folder of the photos.
  UString Repertoire;
};
// The process-wide photo parameters (main thread).
TypeParametresPhotos& ParametresPhotos();

class TVisuIndividu {
 public:
  // Holds ARequetes (never nil).
  explicit TVisuIndividu(IPtr<IRequetesVisuIndividu> ARequetes);

  UString CiviliteIndividuNumero(uint32_t ANumeroIndividu);
  UString Adresse1IndividuNumero(uint32_t ANumeroIndividu);
  UString Adresse2IndividuNumero(uint32_t ANumeroIndividu);
  UString Adresse3IndividuNumero(uint32_t ANumeroIndividu);
  UString Adresse4IndividuNumero(uint32_t ANumeroIndividu);
  UString CodePostalIndividuNumero(uint32_t ANumeroIndividu);
  UString VilleIndividuNumero(uint32_t ANumeroIndividu);
  UString DepartementIndividuNumero(uint32_t ANumeroIndividu);
  UString PaysIndividuNumero(uint32_t ANumeroIndividu);

  UString NomEtPrenomIndividuNumero(uint32_t ANumeroIndividu, TypeModeNomEtPrenom AModeNomEtPrenom);
  // MNP_Nom.
  UString NomIndividuNumero(uint32_t ANumeroIndividu);
  // MNP_Civ_Nom_Prenom, MNP_Nom_Prenom, MNP_Civ_Nom or MNP_Nom by the flags.
  UString NomIndividuNumero(uint32_t ANumeroIndividu, bool AAvecPrenom, bool AAvecCivilite);
  UString NomPrenomIndividuNumero(uint32_t ANumeroIndividu);
  // The name (with the civility when asked), then CR LF and the first name
  // when the person has one.
  UString NomRcPrenomIndividuNumero(uint32_t ANumeroIndividu, bool AAvecCivilite);
  // The names of the persons in that form, in order, joined by ASeparateur.
  UString NomsEtPrenomsIndividus(std::span<const uint32_t> ANumerosIndividus,
                                 TypeModeNomEtPrenom AModeNomEtPrenom, const UString& ASeparateur);

 private:
  IPtr<IRequetesVisuIndividu> FRequetesVisuIndividu;
};

// The names of the persons of kind AGenre in ABaseXiSco; nil for a kind whose
// display queries do not word persons yet (and for GI_PersonnelEntreprise,
// GI_Academie and any other value).
std::unique_ptr<TVisuIndividu> CreerVisuIndividu(TBaseXiSco* ABaseXiSco, TypeGenreIndividu AGenre);

// The photo file name of a person: the pupil's national number
// (MFP_NumeroNational; empty for other kinds), or the name and first names
// joined by ASeparateur in the mode's order, trimmed; ".jpg" appended to a
// non-empty name. A text, not a path: see CheminFichierPhoto.
UString NomFichierPhoto(TBaseXiSco* ABaseXiSco, TypeGenreIndividu AGenre, uint32_t ANumeroIndividu,
                        const UString& ASeparateur, TypeModeNomFichierPhoto AMode);

// The path of the photo ANomFichier in the folder ARepertoire, joined by the
// checked join. Raises ECheminRefuse for a name that holds a folder separator
// or "..", or would leave the folder, and for an empty folder or name.
UString CheminFichierPhoto(const UString& ARepertoire, const UString& ANomFichier);

}  // namespace tessaron
