// The query object over the five kinds of resources before any course is
// looked at: the resources linked to a resource (a class to its parts and
// groups, a group to its components, a class part to its class and to the
// parts sharing its pupils, a room to its group of rooms), whether two
// resources are linked, the weeks in which two resources have pupils in
// common, and a few per-resource facts (occurrences, initial record,
// calendar). It keeps no state.
//
// Pupils are counted under mgTous throughout (as SontPartiesLiees does).
#pragma once

#include <cstdint>
#include <vector>

#include "database/BaseXi.h"
#include "foundation/noyau/Ensembles.h"
#include "school/model/settings/DateEffet.h"
#include "valeurs/Domaine.h"
#include "valeurs/EnsemblesRessources.h"
#include "valeurs/GenreRessource.h"

namespace tessaron {

class TParametresAnnee;
class TParametresGrille;
class TRequetesDomaines;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesPlaces;
class TXiClasse;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationGroupeComposante;
class TXiRelationPartiesDeClasse;
class TXiRelationRessourceEleve;
class TXiRelationSalles;
class TXiSalle;

// The room flags of FlagsSalle.
inline constexpr int32_t KSalleSeuleSansGroupe = 1;
inline constexpr int32_t KSalleMultiple = 2;
inline constexpr int32_t KSalleAvecGroupe = 4;
inline constexpr int32_t KSalleGroupeAvecGroupe = 8;

class TRequetesRessource : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesRessource, TRequetesXi)
  // References kept as given, none owned.
  TRequetesRessource(TXiProfesseur* AProfesseurs, TXiGroupe* AGroupes, TXiClasse* AClasses,
                     TXiPartieDeClasse* AParties, TXiSalle* ASalles,
                     TXiRelationGroupeComposante* AComposantes,
                     TXiRelationPartiesDeClasse* ARelationsParties,
                     TXiRelationSalles* ARelationsSalles, TXiRelationRessourceEleve* AAppartenances,
                     TRequetesDomaines* ADomaines, TRequetesGroupe* AGroupe, TRequetesEleve* AEleve,
                     TRequetesPlaces* APlaces, TParametresAnnee* AAnnee,
                     TParametresGrille* AGrille);

  // The resource then the resources linked to it under the four flags; the
  // list is emptied first.
  void RessourcesLiees(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre, uint32_t ANumero,
                       bool AAvecContenus, bool AAvecContenants, bool AAvecGroupes,
                       bool AAvecGroupeDeSallesEntier, TypeListeGenreRessourceEtNumero& AListe);
  // RessourcesLiees, a group's linked resources (with AAvecContenus)
  // expanded in turn; sorted by kind then number, each once.
  void RessourcesLieesEtendues(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                               uint32_t ANumero, bool AAvecContenus, bool AAvecContenants,
                               bool AAvecGroupes, bool AAvecGroupeDeSallesEntier,
                               TGenreRessourceEtNumeroDynArray& AResultat);
  // The linked resources split by kind (the sets are emptied first); a
  // class also brings the groups having one of its parts as a component.
  void EnsemblesRessourcesLiees(TypeGenreRessource AGenre, uint32_t ANumero,
                                TypeEnsemblesRessources& AEnsembles);
  bool SontRessourcesLiees(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenreA, uint32_t AA,
                           TypeGenreRessource AGenreB, uint32_t AB);
  // Class parts explicitly linked or sharing a pupil; B the group or the top
  // group of room A; false for the other kinds.
  bool EstRessourceLieeDirectement(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                                   uint32_t AA, uint32_t AB);
  // The parts linked to the part, explicitly or by a shared pupil within
  // the date of effect (the part itself among them), increasing.
  void PartiesLiees(const TypeDateEffet& ADateEffet, uint32_t APartie,
                    TypeEnsembleCardinal& AParties);

  // The weeks of ADomaine in which the two resources share pupils, the rank
  // JoursParSemaine standing for any day; ADomaine itself when they need no
  // pupil (not a class or part, the same, a class and its part, explicitly
  // linked parts) and, without ATouteSemaine, as soon as one week shares.
  void DomaineLien(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre1, uint32_t ANumero1,
                   uint32_t ARang1, TypeGenreRessource AGenre2, uint32_t ANumero2, uint32_t ARang2,
                   const TypeDomaine& ADomaine, uint32_t ACalendrier, bool ATouteSemaine,
                   TypeDomaine& AResultat);
  // The same scan by intervals of membership over the weeks AW.
  void DomaineLienParIntervalles(TypeGenreRessource AGenre1, uint32_t ANumero1, uint32_t ARang1,
                                 TypeGenreRessource AGenre2, uint32_t ANumero2, uint32_t ARang2,
                                 const TypeDomaine& AW, const TypeDomaine& ADomaine,
                                 bool ATouteSemaine, TypeDomaine& AResultat);

  // --- Per-resource facts.
  int32_t NombreDOccurencesRessource(TypeGenreRessource AGenre, uint32_t ANumero);
  bool EstRessourceMultiple(TypeGenreRessource AGenre, uint32_t ANumero);
  uint32_t NumeroRessourceInitiale(TypeGenreRessource AGenre);
  // 0 for none.
  uint32_t CalendrierDeRessource(TypeGenreRessource AGenre, uint32_t ANumero);
  // The calendar most components have (those without are not counted); 0
  // when the two highest counts tie. APlusieurs: more than one counted.
  uint32_t CalendrierCommunDesComposantes(
      const std::vector<TypeGenreRessourceEtNumero>& AComposantes, bool& APlusieurs);
  // The KSalle... flags of the room; 0 when it does not exist.
  int32_t FlagsSalle(uint32_t ASalle);

 protected:
  ~TRequetesRessource() override = default;

 private:
  bool Existe(TypeGenreRessource AGenre, uint32_t ANumero) const;
  uint32_t ClasseDePartie(uint32_t APartie) const;
  bool SontPartiesExplicitementLiees(uint32_t AP1, uint32_t AP2);
  void AjouterSallesDuGroupe(uint32_t AGroupe, TypeListeGenreRessourceEtNumero& AListe);
  void DatesDeSemaine(int32_t ASemaine, uint32_t ARang, bool AToutJour, TDateTime& ADebut,
                      TDateTime& AFin) const;

  TXiProfesseur* FProfesseurs;
  TXiGroupe* FGroupes;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FParties;
  TXiSalle* FSalles;
  TXiRelationGroupeComposante* FComposantes;
  TXiRelationPartiesDeClasse* FRelationsParties;
  TXiRelationSalles* FRelationsSalles;
  TXiRelationRessourceEleve* FAppartenances;
  TRequetesDomaines* FDomaines;
  TRequetesGroupe* FGroupe;
  TRequetesEleve* FEleve;
  TRequetesPlaces* FPlaces;
  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;
};

}  // namespace tessaron
