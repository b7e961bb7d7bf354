// The discipline tables: punishments and sanctions with their natures and
// schedules, observations, school-life convocations, and the actors, places
// and subjects of dossiers.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/TablesScoCommun.h"
#include "school/model/core/Type_GenreIndividuAuteur.h"
#include "school/model/life/TableSco_ActeurDossier.h"
#include "school/model/life/TableSco_LieuDossier.h"
#include "school/model/life/TableSco_NaturePunition.h"
#include "school/model/life/TableSco_ObjetDossier.h"
#include "school/model/life/TableSco_ProgrammationPunition.h"
#include "school/model/life/TableSco_Punition.h"
#include "school/model/life/TableSco_ReportPunition.h"
#include "school/model/life/TableSco_Sanction.h"
#include "school/model/life/TablesScoDossiersEleves.h"
#include "school/model/life/Type_EleveScolarite.h"
#include "school/model/life/Type_GenreConvocationVieScolaire.h"
#include "school/model/life/Type_GenreEvenementVS.h"
#include "valeurs/Duree.h"
#include "valeurs/IntervalDateTime.h"

namespace tessaron {

enum TypeOrigineCreationObservation : uint8_t { OCO_Utilisateur, OCO_Pre_DefautDeCarnet, OCO_Pre_ObservationParents };
TS_DECRIRE_ENUM(TypeOrigineCreationObservation, OCO_Utilisateur, OCO_Pre_DefautDeCarnet, OCO_Pre_ObservationParents)
enum TypeGenreObservationVS : uint8_t { OVS_DefautCarnet, OVS_ObservationParent, OVS_Autres };
TS_DECRIRE_ENUM(TypeGenreObservationVS, OVS_DefautCarnet, OVS_ObservationParent, OVS_Autres)
struct TypeObservation {
  uint32_t Ident = 0;
  UString Libelle;
  TypeOrigineCreationObservation OrigineCreation = OCO_Utilisateur;
  TypeGenreObservationVS GenreObservation = OVS_DefautCarnet;
};
TS_DECRIRE_RECORD(TypeObservation, (Ident, Libelle, OrigineCreation, GenreObservation))
class TXiObservation : public TXiScoPredefinis<TypeObservation> {
 public:
  TS_CLASSE(TXiObservation, TXiSco<TypeObservation>)

 protected:
  ~TXiObservation() override = default;
};

struct TypeRelationObservationIndividu {
  uint32_t Ident = 0;
  uint32_t NumeroObservation = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
};
TS_DECRIRE_RECORD(TypeRelationObservationIndividu, (Ident, NumeroObservation, GenreIndividu, NumeroIndividu))
TS_TABLE_SCO_CHAMPS(RelationObservationIndividu)

struct TypeConvocationVieScolaire {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroObjetDossier = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  TDateTime DTConvocation;
  UString Commentaire;
  bool EstReglee = false;
};
TS_DECRIRE_RECORD(TypeConvocationVieScolaire,
                  (Ident, NumeroEleve, NumeroObjetDossier, GenreIndividu, NumeroIndividu,
                   DTConvocation, Commentaire, EstReglee))
TS_TABLE_SCO_CHAMPS(ConvocationVieScolaire)

struct TypeObservationIndividuEleve {
  uint32_t Ident = 0;
  uint32_t NumeroObservation = 0;
  TypeGenreIndividuAuteur GenreIndividu = GIA_Administratif;
  uint32_t NumeroIndividu = 0;
  uint32_t NumeroEleve = 0;
  TDateTime DTObservation = 0;
  UString Commentaire;
  bool PublicationWeb = false;
  TDateTime DTVisuWeb = 0;
  uint32_t NumeroPunition = 0;
};
TS_DECRIRE_RECORD(TypeObservationIndividuEleve,
                  (Ident, NumeroObservation, GenreIndividu, NumeroIndividu, NumeroEleve, DTObservation, Commentaire,
                   PublicationWeb, DTVisuWeb, NumeroPunition))
TS_TABLE_SCO_CHAMPS(ObservationIndividuEleve)

struct TypeConvocationVieScolaireEvenement {
  uint32_t Ident = 0;
  uint32_t NumeroConvocationVS = 0;
  TypeGenreConvocationVieScolaire GenreConvocationVS = CVS_Retard;
  uint32_t NumeroGenreVS = 0;
};
TS_DECRIRE_RECORD(TypeConvocationVieScolaireEvenement,
                  (Ident, NumeroConvocationVS, GenreConvocationVS, NumeroGenreVS))
TS_TABLE_SCO_CHAMPS(ConvocationVieScolaireEvenement)

struct TypeRelationDocJointEleveEvenementVS {
  uint32_t Ident = 0;
  uint32_t NumeroDocJointEleve = 0;
  TypeGenreEvenementVS GenreEvenementVS = GEVS_DossierVS;
  uint32_t NumeroEvenementVS = 0;
};
TS_DECRIRE_RECORD(TypeRelationDocJointEleveEvenementVS, (Ident, NumeroDocJointEleve, GenreEvenementVS, NumeroEvenementVS))
TS_TABLE_SCO_CHAMPS(RelationDocJointEleveEvenementVS)

}  // namespace tessaron
