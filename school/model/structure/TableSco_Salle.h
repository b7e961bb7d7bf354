// The rooms table: the places where courses are held, each in a site. A room
// whose number of occurrences is above 1 stands for several rooms at once
// (a multiple room). Beside its rows the table keeps the article number of
// the empty room (NumeroSalleVide), which it protects from modification and
// deletion (advisory: PeutModifier, PeutSupprimer). A new room counts one
// occurrence and belongs to the principal site.
#pragma once

#include <cstdint>
#include <vector>

#include "school/model/core/TableSco.h"
#include "school/model/structure/TableSco_Site.h"

namespace tessaron {

struct TypeSalle {
  uint32_t Ident = 0;
  UString Nom;  // unique
  int32_t NombreDOccurences = 0;
  uint32_t Capacite = 0;
  uint32_t NumeroSite = 0;
  bool EstExtraite = false;
  UString Infos;
  UString EmailResponsable;
};
TS_DECRIRE_RECORD(TypeSalle, (Ident, Nom, NombreDOccurences, Capacite, NumeroSite, EstExtraite,
                              Infos, EmailResponsable))

class TXiSalle_Base : public TXiSco<TypeSalle> {
 public:
  TS_CLASSE(TXiSalle_Base, TXiSco<TypeSalle>)
  explicit TXiSalle_Base(TXiSite* ASites);
  // The site, never none.
  void DeclarerReferencements() override;

  TIndexComparaison_* IndexNom() const { return FIndexNom; }
  // Extracted first, then by name.
  TIndexComparaison_* IndexExtraiteNom() const { return FIndexExtraiteNom; }
  TIndexComparaison_* IndexSite() const { return FIndexSite; }
  TXiSite* Sites() const { return FSites; }

 protected:
  ~TXiSalle_Base() override = default;

 private:
  TXiSite* FSites;
  TIndexComparaison_* FIndexNom;
  TIndexComparaison_* FIndexExtraiteNom;
  TIndexComparaison_* FIndexSite;
};

class TXiSalle : public TXiSalle_Base {
 public:
  TS_CLASSE(TXiSalle, TXiSalle_Base)
  explicit TXiSalle(TXiSite* ASites);

  // One occurrence, in the principal site.
  void ValeursParDefaut(TypeSalle& AEnregistrement) override;
  // False for the empty room.
  bool PeutModifier(uint32_t ANumero) override;
  bool PeutSupprimer(uint32_t ANumero) override;

  uint32_t NumeroSalleVide() const { return NumeroDesigne(0); }
  void SetNumeroSalleVide(uint32_t ANumero) { DesignerNumero(0, ANumero); }

  // 0 when none.
  uint32_t ChercherSalleParNom(UStringView ANom);
  std::vector<uint32_t> ListerSallesDeSite(uint32_t ASite);
  // Every room but the empty one, in name order.
  std::vector<uint32_t> ListerSallesReelles();
  // More than one occurrence; false when absent.
  bool EstSalleMultiple(uint32_t ANumero) const;
  // The empty text or 0 when absent.
  UString GetNom(uint32_t ANumero) const;
  uint32_t GetNumeroSite(uint32_t ANumero) const;
  uint32_t GetCapacite(uint32_t ANumero) const;
  // 0 when absent.
  int32_t GetNombreDOccurences(uint32_t ANumero) const;

 protected:
  ~TXiSalle() override = default;
};

}  // namespace tessaron
