// The national services of the staging data: a subject taught under a
// modality by a person to a division or a group (GenreGroupe says which
// table NumeroGroupe names), with its durations. The whole key (person,
// group, subject, modality, election mode) is unique in an establishment.
#pragma once

#include <cstdint>

#include "foundation/noyau/Listes.h"
#include "school/model/core/TableSco.h"
#include "school/model/core/Type_Cours.h"
#include "school/model/structure/Type_GenreGroupeServiceGEP.h"

namespace tessaron {

struct TypeServiceGEP {
  uint32_t Ident = 0;
  TypeGenreGroupeServiceGEP GenreGroupe = EstUneDivisionGEP;
  UString Matricule;
  UString NumeroAgent;
  uint32_t NumeroModalite = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroGroupe = 0;
  uint32_t NumeroDiscipline = 0;
  uint32_t DureeEnseignee = 0;
  uint32_t DureeEnseignementGroupe = 0;
  uint32_t DureeCoursPlaces = 0;
  uint32_t DureePonderee = 0;
  TypeModaliteDElection ModaliteDElection = TypeModaliteDElection::SansModalite;
  bool Traite = false;
  uint32_t NumeroEtablissement = 0;

  bool EstGroupeGEP() const { return GenreGroupe == EstUnGroupeGEP; }
  void SetGenreGroupe(TypeGenreGroupeServiceGEP AGenre) { GenreGroupe = AGenre; }
};
TS_DECRIRE_RECORD(TypeServiceGEP, (Ident, GenreGroupe, Matricule, NumeroAgent, NumeroModalite,
                                   NumeroMatiere, NumeroProfesseur, NumeroGroupe, NumeroDiscipline,
                                   DureeEnseignee, DureeEnseignementGroupe, DureeCoursPlaces,
                                   DureePonderee, ModaliteDElection, Traite, NumeroEtablissement))

class TXiServiceGEP_Base : public TXiSco<TypeServiceGEP> {
 public:
  TS_CLASSE(TXiServiceGEP_Base, TXiSco<TypeServiceGEP>)
  // The references' targets (none: not checked). NumeroGroupe is checked
  // against the base's tables of the kinds, which AGroupes is one of.
  TXiServiceGEP_Base(TXiClientServeur_* ADisciplinesGEP, TXiClientServeur_* AEtablissementsBase,
                     TXiClientServeur_* AGroupes, TXiClientServeur_* AMatieresGEP,
                     TXiClientServeur_* AModalitesGEP, TXiClientServeur_* AProfesseursGEP);
  void DeclarerReferencements() override;

  // In creation order: 1 subject, kind, group; 2 the unique key;
  // 3 establishment, registration number; 4 subject, modality, kind, group,
  // election mode; 5 discipline; 6 kind, group; 7 modality; 8 person.
  TIndexComparaison_* IndexMatiereGroupe() const { return FIndexMatiereGroupe; }
  TIndexComparaison_* IndexCle() const { return FIndexCle; }
  TIndexComparaison_* IndexEtablissementMatricule() const { return FIndexEtablissementMatricule; }
  TIndexComparaison_* IndexMatiereModaliteGroupe() const { return FIndexMatiereModaliteGroupe; }
  TIndexComparaison_* IndexDiscipline() const { return FIndexDiscipline; }
  TIndexComparaison_* IndexGroupe() const { return FIndexGroupe; }
  TIndexComparaison_* IndexModalite() const { return FIndexModalite; }
  TIndexComparaison_* IndexProfesseur() const { return FIndexProfesseur; }

 protected:
  ~TXiServiceGEP_Base() override = default;

 private:
  TXiClientServeur_* FDisciplinesGEP;
  TXiClientServeur_* FEtablissementsBase;
  TXiClientServeur_* FMatieresGEP;
  TXiClientServeur_* FModalitesGEP;
  TXiClientServeur_* FProfesseursGEP;
  TIndexComparaison_* FIndexMatiereGroupe;
  TIndexComparaison_* FIndexCle;
  TIndexComparaison_* FIndexEtablissementMatricule;
  TIndexComparaison_* FIndexMatiereModaliteGroupe;
  TIndexComparaison_* FIndexDiscipline;
  TIndexComparaison_* FIndexGroupe;
  TIndexComparaison_* FIndexModalite;
  TIndexComparaison_* FIndexProfesseur;
};

class TXiServiceGEP : public TXiServiceGEP_Base {
 public:
  TS_CLASSE(TXiServiceGEP, TXiServiceGEP_Base)
  using TXiServiceGEP_Base::TXiServiceGEP_Base;

  // 0 when none.
  uint32_t GetNumeroParCle(uint32_t AEtablissement, uint32_t AProfesseurGEP,
                           TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe, uint32_t AMatiereGEP,
                           uint32_t AModaliteGEP, TypeModaliteDElection AModaliteDElection);
  // By registration number.
  TCardinalDynArray ListerParEtablissementBase(uint32_t AEtablissement);
  TCardinalDynArray ListerParMatiere(uint32_t AMatiereGEP);
  TCardinalDynArray ListerParDiscipline(uint32_t ADisciplineGEP);
  TCardinalDynArray ListerParModalite(uint32_t AModaliteGEP);
  TCardinalDynArray ListerParProfesseurGEP(uint32_t AProfesseurGEP);
  // The services of a group, or of a division, in creation order.
  TCardinalDynArray ListerParGroupeGEP(uint32_t AGroupeGEP);
  TCardinalDynArray ListerParDivisionGEP(uint32_t ADivisionGEP);
  // The discipline of the subject's first service; 0 when none.
  uint32_t GetDisciplineDeMatiere(uint32_t AMatiereGEP);

 protected:
  ~TXiServiceGEP() override = default;

 private:
  TCardinalDynArray ListerParGenreGroupe(TypeGenreGroupeServiceGEP AGenre, uint32_t AGroupe);
};

}  // namespace tessaron
