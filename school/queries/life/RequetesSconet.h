// The query object of the private identifiers (IdPrv) that the national
// exchanges give pupils and responsibles: numbers below 100000, unique among
// the pupils and among the responsibles, 0xFFFFFFFF meaning none. A value X
// below 100000 is free for a person only when no other person holds X or
// X + 100000 (the shifted form of X). When a person's own value will not do,
// up to 100000 values are drawn uniformly from 0 to 99999 from the
// process's random source (database/SourceAleatoire.h, which tests replace).
// Used by the services of pupils and responsibles, on the base's thread.
#pragma once

#include <cstdint>

#include "database/BaseXi.h"
#include "school/model/life/TableSco_Eleve.h"
#include "school/model/people/TableSco_Responsable.h"

namespace tessaron {

class TRequetesSconet : public TRequetesXi {
 public:
  TS_CLASSE(TRequetesSconet, TRequetesXi)
  static constexpr uint32_t CIdPrvVide = 0xFFFFFFFF;
  // The first value out of range, and the shift of a value's second form.
  static constexpr uint32_t CLimiteIdPrv = 100000;
  // The most values drawn for one person.
  static constexpr uint32_t CNbTiragesIdPrv = 100000;

  TRequetesSconet(TXiResponsable* AResponsables, TXiEleve* AEleves);

  // Below 100000.
  static bool EstTailleAcceptable(uint32_t AIdPrv) { return AIdPrv < CLimiteIdPrv; }
  static bool EstIdPrvVide(uint32_t AIdPrv) { return AIdPrv == CIdPrvVide; }
  // Above 99999, none excepted.
  static bool EstIdPrvHorsLimite(uint32_t AIdPrv) {
    return !EstIdPrvVide(AIdPrv) && !EstTailleAcceptable(AIdPrv);
  }
  // None and the values above 99999 stay; any other value + 100000.
  static uint32_t IdPrvDecale(uint32_t AIdPrv);
  // None stays; a value above 99999 gives its remainder modulo 100000, any
  // other value + 100000.
  static uint32_t IdPrvComplementaire(uint32_t AIdPrv);

  // Whether AIdPrv may be given to the responsible (pupil) ANumero: never
  // none, nor 100000 or more when AStrict; false when another person holds
  // it or, for a value below 100000, its shifted form.
  bool IdPrvResponsableDisponible(uint32_t AIdPrv, uint32_t AResponsable, bool AStrict);
  bool IdPrvEleveDisponible(uint32_t AIdPrv, uint32_t AEleve, bool AStrict);
  // The identifier for the person: his own value below 100000, ADejaValide
  // set; else (ADejaValide clear) his Ident when he has none, or the
  // remainder of his value, when free; else the first free value drawn.
  // None when the person does not exist or no free value was found. The
  // caller stores the result when ADejaValide is clear.
  uint32_t CalculerIdPrvResponsable(uint32_t AResponsable, bool& ADejaValide);
  uint32_t CalculerIdPrvEleve(uint32_t AEleve, bool& ADejaValide);

 protected:
  ~TRequetesSconet() override = default;

 private:
  // Whether a person of the table other than ANumero holds AIdPrv.
  using TDetenu = bool (TRequetesSconet::*)(uint32_t AIdPrv, uint32_t ANumero) const;
  bool DetenuParAutreResponsable(uint32_t AIdPrv, uint32_t AResponsable) const;
  bool DetenuParAutreEleve(uint32_t AIdPrv, uint32_t AEleve) const;
  bool Disponible(uint32_t AIdPrv, uint32_t ANumero, bool AStrict, TDetenu ADetenu) const;
  // From the person's own Ident and IdPrv, AExiste false for a missing one.
  uint32_t Calculer(bool AExiste, uint32_t AIdent, uint32_t AIdPrv, uint32_t ANumero,
                    TDetenu ADetenu, bool& ADejaValide) const;

  TXiResponsable* FResponsables;
  TXiEleve* FEleves;
};

}  // namespace tessaron
