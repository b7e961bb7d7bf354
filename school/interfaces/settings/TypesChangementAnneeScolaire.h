// The request of the change of school year, as clients send it field by
// field, and the fate of the unavailabilities it asks for.
#pragma once

#include <cstdint>

#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/serialisation/InfoType.h"
#include "valeurs/Domaine.h"

namespace tessaron {

// What becomes of the unavailabilities of one kind of resource.
enum TypeEnumereDisponibilites : uint8_t {
  // Kept as they are.
  dis_Conserver,
  // Every article of the kind gets the kind's standard availability.
  dis_Reinitialiser,
  // The unavailability rows of the kind go; the standard one stays.
  dis_Supprimer,
};
TS_DECRIRE_ENUM(TypeEnumereDisponibilites, dis_Conserver, dis_Reinitialiser, dis_Supprimer)

struct TypeChangementAnneeScolaire {
  TDateTime DateDebut;
  TDateTime DateFin;
  // The last date computed from DateDebut: the day before the same weekday
  // 52 weeks after the start of its week.
  bool ForcerDateFin = false;
  // Else every course goes and every grading service's weekly volume is 0.
  bool ConserverLesCours = false;
  bool ConserverUniquementCoursSimples = false;
  bool DepositionnerLesCours = false;
  bool EnleverLesSalles = false;
  bool DepersonnaliserCoursComplexes = false;
  bool ConserverLesConseils = false;
  bool DepositionnerLesConseils = false;
  bool ConserverLesPeriodes = false;
  bool ConserverContraintesMatieres = false;
  // Else the rooms' unavailabilities go.
  bool ConserverLesSalles = false;
  bool ConserverLesContraintesDesProfesseurs = false;
  bool ConserverLesContraintesDesClasses = false;
  bool ConserverLesEleves = false;
  bool TransfererInfosScolariteEleves = false;
  bool SupprimerOptionsEleves = false;
  bool IgnorerElevesSortisDEtablissement = false;
  bool SupprimerResponsablesIsoles = false;
  // The client's; the change does not read it.
  uint32_t NombreDeCalendriersActifs = 0;
  TypeEnumereDisponibilites IndisponibilitesProfesseurs = dis_Conserver;
  TypeEnumereDisponibilites IndisponibilitesClasses = dis_Conserver;
  TypeDomaine DomaineReferenceCalendrier1;
  TypeDomaine DomaineReferenceCalendrier2;
  // Else the letters sent before DateLimiteSuppressionLettresEnvoyes go.
  bool ConserverLettresEnvoyes = false;
  // Else every sent SMS goes.
  bool ConserverSMSEnvoyes = false;
  TDateTime DateLimiteSuppressionLettresEnvoyes;
  // The journal of base operations emptied before the change's entry.
  bool AForcerSuppressionInformationsBase = false;
  // A new base built from an old one: the kind of the journal's entry.
  bool PourNouvelleBase = false;
  // The client's; the change does not read it.
  bool ArchiverMoyennes = false;
  bool SuppressionProfsPrincipaux = false;
  // Every grading service that is not a sub-service goes.
  bool SupprimerService = false;
  // The plain sub-subject services go (only without SupprimerService).
  bool SupprimerSousService = false;
  bool SupprimerCoursDeDomaineVide = false;
  // Every group and class part goes.
  bool SupprimerGroupes = false;
};
TS_DECRIRE_RECORD(TypeChangementAnneeScolaire,
                  (DateDebut, DateFin, ForcerDateFin, ConserverLesCours,
                   ConserverUniquementCoursSimples, DepositionnerLesCours, EnleverLesSalles,
                   DepersonnaliserCoursComplexes, ConserverLesConseils, DepositionnerLesConseils,
                   ConserverLesPeriodes, ConserverContraintesMatieres, ConserverLesSalles,
                   ConserverLesContraintesDesProfesseurs, ConserverLesContraintesDesClasses,
                   ConserverLesEleves, TransfererInfosScolariteEleves, SupprimerOptionsEleves,
                   IgnorerElevesSortisDEtablissement, SupprimerResponsablesIsoles,
                   NombreDeCalendriersActifs, IndisponibilitesProfesseurs, IndisponibilitesClasses,
                   DomaineReferenceCalendrier1, DomaineReferenceCalendrier2,
                   ConserverLettresEnvoyes, ConserverSMSEnvoyes,
                   DateLimiteSuppressionLettresEnvoyes, AForcerSuppressionInformationsBase,
                   PourNouvelleBase, ArchiverMoyennes, SuppressionProfsPrincipaux, SupprimerService,
                   SupprimerSousService, SupprimerCoursDeDomaineVide, SupprimerGroupes))

}  // namespace tessaron
