// The query objects of the school base whose answers are not built yet: each
// keeps what its constructor receives (the list of RequetesBaseSco.h gives
// it) and answers nothing. Their bases: TRequetesCPCalculMoyenne (averages,
// school/queries/grading/RequetesCalculMoyenne.h) and TRequetesVisuAuthentifiant (display of
// logins, over the logins' queries of school/queries/people/RequetesAuthentifiant.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>

#include "database/MotDePasseChiffre.h"
#include "school/base/BaseXiSco.h"
#include "school/queries/grading/RequetesCalculMoyenne.h"
#include "school/queries/life/RequetesPunition.h"
#include "school/queries/life/RequetesSanction.h"
#include "school/queries/life/RequetesStage.h"
#include "school/queries/people/RequetesAuthentifiant.h"

namespace tessaron {

// A query object of base TBase holding the objects it was created with.
template <class TBase, class... TLiens>
class TRequetesLiees : public TBase {
 public:
  explicit TRequetesLiees(TLiens*... ALiens) : FLiens(ALiens...) {}
  // The object received in position I.
  template <size_t I>
  auto* Lien() const {
    return std::get<I>(FLiens);
  }

 protected:
  ~TRequetesLiees() override = default;

 private:
  std::tuple<TLiens*...> FLiens;
};

#define TS_TYPE_LIEN_SCO(Argument) T##Argument
#define TS_REQUETES_MINIMALE_SCO(Nom, Base, ...)                                                  \
  class TRequetes##Nom                                                                            \
      : public TRequetesLiees<Base __VA_OPT__(, TS_POUR_CHAQUE(TS_TYPE_LIEN_SCO, __VA_ARGS__))> { \
    using TLiees =                                                                                \
        TRequetesLiees<Base __VA_OPT__(, TS_POUR_CHAQUE(TS_TYPE_LIEN_SCO, __VA_ARGS__))>;         \
                                                                                                  \
   public:                                                                                        \
    TS_CLASSE(TRequetes##Nom, Base)                                                               \
    using TLiees::TLiees;                                                                         \
                                                                                                  \
   protected:                                                                                     \
    ~TRequetes##Nom() override = default;                                                         \
  };
#define TS_REQUETES_MINIMALE_SCO_Reelle(Nom, ...)
#define TS_REQUETES_MINIMALE_SCO_Xi(Nom, ...) \
  TS_REQUETES_MINIMALE_SCO(Nom, TRequetesXi __VA_OPT__(, ) __VA_ARGS__)
#define TS_REQUETES_MINIMALE_SCO_Visu(Nom, ...) \
  TS_REQUETES_MINIMALE_SCO(Nom, TRequetesVisu __VA_OPT__(, ) __VA_ARGS__)
#define TS_REQUETES_MINIMALE_SCO_CPCalculMoyenne(Nom, ...) \
  TS_REQUETES_MINIMALE_SCO(Nom, TRequetesCPCalculMoyenne __VA_OPT__(, ) __VA_ARGS__)
#define TS_REQUETES_MINIMALE_SCO_VisuAuthentifiant(Nom, ...) \
  TS_REQUETES_MINIMALE_SCO(Nom, TRequetesVisuAuthentifiant __VA_OPT__(, ) __VA_ARGS__)
#define TS_DEFINIR_REQUETES_SCO(Nom, Numero, Genre, ...) \
  TS_REQUETES_MINIMALE_SCO_##Genre(Nom __VA_OPT__(, ) __VA_ARGS__)
TS_TOUTES_REQUETES_BASE_SCO(TS_DEFINIR_REQUETES_SCO)
#undef TS_DEFINIR_REQUETES_SCO
#undef TS_REQUETES_MINIMALE_SCO_VisuAuthentifiant
#undef TS_REQUETES_MINIMALE_SCO_CPCalculMoyenne
#undef TS_REQUETES_MINIMALE_SCO_Visu
#undef TS_REQUETES_MINIMALE_SCO_Xi
#undef TS_REQUETES_MINIMALE_SCO_Reelle
#undef TS_REQUETES_MINIMALE_SCO
#undef TS_TYPE_LIEN_SCO

}  // namespace tessaron
