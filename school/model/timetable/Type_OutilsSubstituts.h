// The working records of the substitute services: the resources of a model
// course with their weeks, one array per resource kind, and the rights
// precisions to copy, one array per kind of holder; each held as named
// fields and converted to and from its indexed or flat form.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "school/model/core/Type_PrecisionDroit.h"
#include "valeurs/Domaine.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

struct TypeModeleRCRTmp {
  uint32_t NumeroRessource = 0;
  TypeDomaine DomaineRelation;
  friend bool operator==(const TypeModeleRCRTmp&, const TypeModeleRCRTmp&) = default;
};
TS_DECRIRE_RECORD(TypeModeleRCRTmp, (NumeroRessource, DomaineRelation))
using TypeModelesRCRTmpDUnGenre = std::vector<TypeModeleRCRTmp>;

// Element k of the indexed form is the field of kind k.
struct TypeRecModelesRCRTmp {
  TypeModelesRCRTmpDUnGenre ModelesProfesseur;
  TypeModelesRCRTmpDUnGenre ModelesGroupe;
  TypeModelesRCRTmpDUnGenre ModelesClasse;
  TypeModelesRCRTmpDUnGenre ModelesPartieDivision;
  TypeModelesRCRTmpDUnGenre ModelesSalle;

  using TypeParGenre = std::array<TypeModelesRCRTmpDUnGenre, KNombreGenresRessource>;
  static TypeRecModelesRCRTmp DeTableau(const TypeParGenre& ATableau);
  TypeParGenre EnTableau() const;
};
TS_DECRIRE_RECORD(TypeRecModelesRCRTmp, (ModelesProfesseur, ModelesGroupe, ModelesClasse,
                                         ModelesPartieDivision, ModelesSalle))

struct TypeModelePrecisionDroitTmp {
  TypeGenrePrecisionDroit GenreDroit = GPD_ReservationSalleHebdo;
  TypeGenrePrecisionDroitPour GenrePour = GPDP_GroupeUtilisateur;
  uint32_t NumeroPour = 0;
  friend bool operator==(const TypeModelePrecisionDroitTmp&,
                         const TypeModelePrecisionDroitTmp&) = default;
};
TS_DECRIRE_RECORD(TypeModelePrecisionDroitTmp, (GenreDroit, GenrePour, NumeroPour))
using TypeModelePrecisionsDroitsTmp = std::vector<TypeModelePrecisionDroitTmp>;

struct TypeRecModelePrecisionsDroitsTmp {
  TypeModelePrecisionsDroitsTmp ModelesGroupeUtilisateur;
  TypeModelePrecisionsDroitsTmp ModelesUtilisateur;
  TypeModelePrecisionsDroitsTmp ModelesProfilProfesseur;
  TypeModelePrecisionsDroitsTmp ModelesProfesseur;

  // Each element, in order, goes to the array of its GenrePour; an element
  // whose GenrePour is out of range is left out.
  static TypeRecModelePrecisionsDroitsTmp DeListe(const TypeModelePrecisionsDroitsTmp& AListe);
  // The four arrays one after the other, in the order of the fields.
  TypeModelePrecisionsDroitsTmp EnListe() const;
};
TS_DECRIRE_RECORD(TypeRecModelePrecisionsDroitsTmp, (ModelesGroupeUtilisateur, ModelesUtilisateur,
                                                     ModelesProfilProfesseur, ModelesProfesseur))

}  // namespace tessaron
