// The forecast teacher needs: the teaching of an alignment subject to be
// given, with the wished and the proposed teacher, the discipline asked for
// and the state of their automatic distribution.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/forecast/TableSco_AlignementMatierePrevisionnel.h"
#include "school/model/structure/TableSco_Discipline.h"
#include "valeurs/Duree.h"

namespace tessaron {

enum TypeEtatServiceRepart : uint8_t { NonAttribue, Attribue, VerrouilleRepart, EnEchecRepart };
TS_DECRIRE_ENUM(TypeEtatServiceRepart, NonAttribue, Attribue, VerrouilleRepart, EnEchecRepart)

// Why the distribution of a row failed.
enum TypeCauseEchecRepart : uint8_t {
  ceInconnu,
  cePasDeProfPourMatiere,
  cePasDeProfPourNiveau,
  cePasDeProfPourDiscipline,
  ceProfAutoIncompatible,
  ceProfsIncompatibles,
  ceMemeProfPourCoursComplexe,
  ceIncompatibiliteIndispProfs,
  ceHSMaxProfAtteint,
  ceMaxClasseAtteintPourNiveau
};
TS_DECRIRE_ENUM(TypeCauseEchecRepart, ceInconnu, cePasDeProfPourMatiere, cePasDeProfPourNiveau,
                cePasDeProfPourDiscipline, ceProfAutoIncompatible, ceProfsIncompatibles,
                ceMemeProfPourCoursComplexe, ceIncompatibiliteIndispProfs, ceHSMaxProfAtteint,
                ceMaxClasseAtteintPourNiveau)

struct TypeProfesseurPrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroAlignementMatiere = 0;
  uint32_t NumeroProfSouhaite = 0;
  uint32_t NumeroProfPropose = 0;
  uint32_t NumeroDiscipline = 0;
  bool ProfDeLaDiscipline = false;
  TypeDuree Duree;
  TypeEtatServiceRepart EtatService = NonAttribue;
  TypeCauseEchecRepart CauseEchec = ceInconnu;
  bool EstRattache = false;
  bool Desactive = false;
};
TS_DECRIRE_RECORD(TypeProfesseurPrevisionnel,
                  (Ident, NumeroAlignementMatiere, NumeroProfSouhaite, NumeroProfPropose,
                   NumeroDiscipline, ProfDeLaDiscipline, Duree, EtatService, CauseEchec,
                   EstRattache, Desactive))

class TXiProfesseurPrevisionnel_Base : public TXiSco<TypeProfesseurPrevisionnel> {
 public:
  TS_CLASSE(TXiProfesseurPrevisionnel_Base, TXiSco<TypeProfesseurPrevisionnel>)
  // The references' targets (none: not checked; without alignment-subject
  // rows GetNumeroAlignement answers 0).
  TXiProfesseurPrevisionnel_Base(TXiAlignementMatierePrevisionnel* AAlignementsMatiere,
                                 TXiDiscipline* ADisciplines, TXiClientServeur_* AProfesseurs);
  void DeclarerReferencements() override;

  // Wished teacher, proposed teacher, alignment subject.
  TIndexComparaison_* IndexProfSouhaite() const { return FIndexProfSouhaite; }
  // Proposed teacher, wished teacher, alignment subject.
  TIndexComparaison_* IndexProfPropose() const { return FIndexProfPropose; }

 protected:
  ~TXiProfesseurPrevisionnel_Base() override = default;

  TXiAlignementMatierePrevisionnel* AlignementsMatiere() const { return FAlignementsMatiere; }

  TIndexComparaison_* FIndexActifAlignementMatiere;
  TIndexComparaison_* FIndexAlignementMatiere;
  TIndexComparaison_* FIndexProfSouhaite;
  TIndexComparaison_* FIndexProfPropose;
  TIndexComparaison_* FIndexDiscipline;
  TIndexComparaison_* FIndexEtatRattache;

 private:
  TXiAlignementMatierePrevisionnel* FAlignementsMatiere;
  TXiDiscipline* FDisciplines;
  TXiClientServeur_* FProfesseurs;
};

class TXiProfesseurPrevisionnel : public TXiProfesseurPrevisionnel_Base {
 public:
  TS_CLASSE(TXiProfesseurPrevisionnel, TXiProfesseurPrevisionnel_Base)
  using TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base;

  void ValeursParDefaut(TypeProfesseurPrevisionnel& AEnregistrement) override;

  std::vector<uint32_t> ListerParAlignementMatiere(uint32_t AAlignementMatiere);
  std::vector<uint32_t> ListerParDiscipline(uint32_t ADiscipline);
  // 0 when absent.
  uint32_t GetNumeroAlignementMatiere(uint32_t ANumero) const;
  // The alignment of the row's alignment-subject row; 0 when either is
  // absent.
  uint32_t GetNumeroAlignement(uint32_t ANumero) const;
  static bool SansAlignementEnreg(const TypeProfesseurPrevisionnel& AEnregistrement) {
    return AEnregistrement.NumeroAlignementMatiere == 0;
  }
  // Not assigned, no known cause of failure, not attached.
  static void ReinitialiserRepartition(TypeProfesseurPrevisionnel& AEnregistrement);

 protected:
  ~TXiProfesseurPrevisionnel() override = default;
};

}  // namespace tessaron
