// The forecast courses: the courses of one forecast service, or of a whole
// alignment (no service), each made of groups of identical courses. At most
// one course per (service, alignment).
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/forecast/TableSco_AlignementPrevisionnel.h"
#include "school/model/forecast/TableSco_ServicePrevisionnel.h"
#include "school/model/forecast/Type_CompositionCoursPrev.h"
#include "school/model/structure/TableSco_Niveau.h"

namespace tessaron {

struct TypeCoursPrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroServicePrev = 0;     // 0: a course of a whole alignment
  uint32_t NumeroAlignementPrev = 0;  // 0: a course of one service
  TypeListeCompositionCoursPrev ListeCompositions;
};
TS_DECRIRE_RECORD(TypeCoursPrevisionnel,
                  (Ident, NumeroNiveau, NumeroServicePrev, NumeroAlignementPrev, ListeCompositions))

class TXiCoursPrevisionnel_Base : public TXiSco<TypeCoursPrevisionnel> {
 public:
  TS_CLASSE(TXiCoursPrevisionnel_Base, TXiSco<TypeCoursPrevisionnel>)
  // The references' targets (none: not checked; without services the
  // lookups that read them find nothing).
  TXiCoursPrevisionnel_Base(TXiAlignementPrevisionnel* AAlignements, TXiNiveau* ANiveaux,
                            TXiServicePrevisionnel* AServices);
  void DeclarerReferencements() override;

  TXiServicePrevisionnel* Services() const { return FServices; }

  uint32_t ChercherParServiceEtAlignement(uint32_t AService, uint32_t AAlignement);
  // The same, and the row found read into AEnregistrement (cleared when none).
  uint32_t ChercherParServiceEtAlignement(uint32_t AService, uint32_t AAlignement,
                                          TypeCoursPrevisionnel& AEnregistrement);
  // The alignment's course that has no service.
  uint32_t ChercherDAlignement(uint32_t AAlignement);
  std::vector<uint32_t> ListerParService(uint32_t AService);
  std::vector<uint32_t> ListerParAlignement(uint32_t AAlignement);
  std::vector<uint32_t> ListerParNiveau(uint32_t ANiveau);

 protected:
  ~TXiCoursPrevisionnel_Base() override = default;

 private:
  TXiAlignementPrevisionnel* FAlignements;
  TXiNiveau* FNiveaux;
  TXiServicePrevisionnel* FServices;
  TIndexComparaison_* FIndexServiceAlignement;
  TIndexComparaison_* FIndexAlignementService;
  TIndexComparaison_* FIndexNiveau;
};

class TXiCoursPrevisionnel : public TXiCoursPrevisionnel_Base {
 public:
  TS_CLASSE(TXiCoursPrevisionnel, TXiCoursPrevisionnel_Base)
  using TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base;

  // The services that course ANumero stands for: those of its alignment,
  // else its own service. Raises EExceptionArticleInexistant when absent.
  std::vector<uint32_t> ListerServices(uint32_t ANumero);
  // The weighting of the course's service, or of the lowest-numbered
  // service of its alignment; 0 when none.
  uint32_t GetPonderation(const TypeCoursPrevisionnel& AEnregistrement);

  // The first item of the record's list compatible with AComposition: its
  // index and true; -1 and false when none.
  static bool IndiceCompositionCompatible(const TypeCompositionCoursPrev& AComposition,
                                          const TypeCoursPrevisionnel& AEnregistrement,
                                          int32_t& AIndice);
  // Adds the courses to the compatible item, else appends them; false and
  // nothing changed for no course or a duration not above zero.
  static bool AjouterComposition(const TypeCompositionCoursPrev& AComposition,
                                 TypeCoursPrevisionnel& AEnregistrement);
  // Empties the record's list, then adds every item of A, B and C in turn.
  static void RecalculerCompositions(TypeCoursPrevisionnel& AEnregistrement,
                                     const TypeListeCompositionCoursPrev& A,
                                     const TypeListeCompositionCoursPrev& B,
                                     const TypeListeCompositionCoursPrev& C);

 protected:
  ~TXiCoursPrevisionnel() override = default;
};

}  // namespace tessaron
