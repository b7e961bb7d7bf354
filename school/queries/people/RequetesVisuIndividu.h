// The display interface of a person of the school base: the texts of one
// person of any kind (teacher, responsable, pupil, staff, training
// supervisor, inspector, company contact) by its record number in its own
// table. The display queries of each kind implement it over their table;
// every operation gives an empty text for a person that does not exist.
#pragma once

#include <cstdint>

#include "foundation/objets/ObjetInterfacable.h"
#include "school/queries/people/ModesNomEtPrenom.h"

namespace tessaron {

struct IRequetesVisuIndividu : public virtual IInterface {
  TS_INTERFACE(IRequetesVisuIndividu, "{EB23C5A4-7BB1-4F33-AA01-4B0187CC44E1}");
  virtual UString GetCivilite(uint32_t ANumeroIndividu) = 0;
  virtual UString GetNom(uint32_t ANumeroIndividu, TypeModeNomEtPrenom AMode) = 0;
  virtual UString GetAdresse1(uint32_t ANumeroIndividu) = 0;
  virtual UString GetAdresse2(uint32_t ANumeroIndividu) = 0;
  virtual UString GetAdresse3(uint32_t ANumeroIndividu) = 0;
  virtual UString GetAdresse4(uint32_t ANumeroIndividu) = 0;
  virtual UString GetCodePostal(uint32_t ANumeroIndividu) = 0;
  virtual UString GetVille(uint32_t ANumeroIndividu) = 0;
  virtual UString GetCodeDepartement(uint32_t ANumeroIndividu) = 0;
  virtual UString GetPays(uint32_t ANumeroIndividu) = 0;
};

}  // namespace tessaron
