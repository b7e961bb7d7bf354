// The display queries of the base's establishments and of the places of the
// grid: an establishment's name, accommodation number, genre label, date of
// the national files, export path and full label; the date (and start hour)
// of a place in a week. Every operation empties its out text first; a record
// that cannot be read, or a date out of the calendar's range, gives an empty
// text.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "foundation/noyau/ChainesRessources.h"
#include "school/model/settings/ParametresGrille.h"
#include "school/model/structure/TableSco_Etablissement.h"
#include "school/model/structure/TableSco_EtablissementBase.h"
#include "school/model/structure/TableSco_GenreEtablissement.h"
#include "school/model/structure/TableSco_LibelleHoraire.h"
#include "school/queries/core/RequetesPlaces.h"

namespace tessaron {

class TRequetesEtablissement;
class TRequetesEtablissementBase;
class TRequetesVisuEtablissement;

TS_RESOURCESTRING(RS_LibelleCompletEtablissement, u"%s %s - %s");

class TRequetesVisuEtablissementBase : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuEtablissementBase, TRequetesVisu)
  // References kept as given, none owned.
  TRequetesVisuEtablissementBase(TXiEtablissementBase* AEtablissementsBase,
                                 TXiEtablissement* AEtablissements, TXiGenreEtablissement* AGenres,
                                 TRequetesEtablissement* ARequetesEtablissement,
                                 TRequetesEtablissementBase* ARequetesEtablissementBase,
                                 TRequetesVisuEtablissement* AVisuEtablissement)
      : FEtablissementsBase(AEtablissementsBase),
        FEtablissements(AEtablissements),
        FGenres(AGenres),
        FRequetesEtablissement(ARequetesEtablissement),
        FRequetesEtablissementBase(ARequetesEtablissementBase),
        FVisuEtablissement(AVisuEtablissement) {}

  TRequetesEtablissement* RequetesEtablissement() const { return FRequetesEtablissement; }
  TRequetesEtablissementBase* RequetesEtablissementBase() const {
    return FRequetesEtablissementBase;
  }
  TRequetesVisuEtablissement* VisuEtablissement() const { return FVisuEtablissement; }

  void GetNomEtablissement(uint32_t AEtablissementBase, UString& ATexte);
  void GetNumeroHebergement(uint32_t AEtablissementBase, UString& ATexte);
  void GetLibelleGenreEtablissement(uint32_t AEtablissementBase, UString& ATexte);
  // The date in AFormat (FormaterDate); empty when it is not after 0.
  void GetDateFichiersSconet(uint32_t AEtablissementBase, UStringView AFormat, UString& ATexte);
  void GetCheminExportationMalvero(uint32_t AEtablissementBase, UString& ATexte);
  // "genre name - RNE".
  void GetLibelleComplet(uint32_t AEtablissementBase, UString& ATexte);

 protected:
  ~TRequetesVisuEtablissementBase() override = default;

 private:
  const TypeEtablissement* Etablissement(uint32_t AEtablissementBase) const;

  TXiEtablissementBase* FEtablissementsBase;
  TXiEtablissement* FEtablissements;
  TXiGenreEtablissement* FGenres;
  TRequetesEtablissement* FRequetesEtablissement;
  TRequetesEtablissementBase* FRequetesEtablissementBase;
  TRequetesVisuEtablissement* FVisuEtablissement;
};

class TRequetesVisuPlaces : public TRequetesVisu {
 public:
  TS_CLASSE(TRequetesVisuPlaces, TRequetesVisu)
  TRequetesVisuPlaces(TRequetesPlaces* APlaces, TXiLibelleHoraire* ALibellesHoraires,
                      const IParametresGrille* AGrille)
      : FPlaces(APlaces), FLibellesHoraires(ALibellesHoraires), FGrille(AGrille) {}

  // The date of the place in the week in AFormat (FormaterDate); with a
  // label and when the place's slot has a start label: " label hour".
  void DateEtHeureDePlace(uint32_t APlace, int32_t ASemaine, UStringView AFormat,
                          UStringView ALibelle, UString& ATexte);

 protected:
  ~TRequetesVisuPlaces() override = default;

 private:
  TRequetesPlaces* FPlaces;
  TXiLibelleHoraire* FLibellesHoraires;
  const IParametresGrille* FGrille;
};

}  // namespace tessaron
