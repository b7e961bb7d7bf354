// The persistence delegate of a client/server table: the stored form of the
// table, through which every checked creation, modification and deletion
// passes so that it is recorded (the stored table implements it).
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

struct IPersistanceXi : public virtual IInterface {
  TS_INTERFACE(IPersistanceXi, "{138BD8AB-C48E-4CFB-A310-A11BED962A40}");
  // Creates the article from the memory record (which receives the created
  // article back, its Ident included); returns the new number. Raises on
  // refusal.
  virtual uint32_t CreerArticle(void* AEnregistrement) = 0;
  // Modifies the article; the record receives the stored article back.
  virtual bool ModifierArticle(uint32_t ANumero, void* AEnregistrement) = 0;
  virtual bool SupprimerArticle(uint32_t ANumero) = 0;
  virtual UString GetNomPersistance() = 0;
};

}  // namespace tessaron
