// The reader of the stored base held by a previous year's ".bap" or a
// preparation file: the bytes of a school base file, put in a file of the
// private temporary folder (removed after), are read into a throw-away
// auxiliary base, made at the first free rank above 0 of the list of open
// bases and released in every case. Reading converts an older
// base; such a base is then written again at the running version. The
// school year's first and last dates come from the base read.
//
// Used by the previous years' manager (GestionBasesAnneesPrecedentes.h).
// Main thread only (the list of open bases).
#pragma once

#include "server/GestionBasesAnneesPrecedentes.h"

namespace tessaron {

struct IInstanciateurBase;
struct IInfosAnneeScolaire;

class TLecteurBaseAnneePrecedenteSco : public TObjetInterfacable,
                                       public virtual ILecteurBaseAnneePrecedente {
 public:
  TS_CLASSE(TLecteurBaseAnneePrecedenteSco, TObjetInterfacable)
  TS_INTERFACES(ILecteurBaseAnneePrecedente)
  // AInstanciateur: makes the auxiliary base (nil: a fresh one from the
  // provider of the registered list at each read). AInfosAnnee: the dates
  // of the school year (nil: none, the dates stay 0).
  TLecteurBaseAnneePrecedenteSco(IPtr<IInstanciateurBase> AInstanciateur,
                                 IPtr<IInfosAnneeScolaire> AInfosAnnee);
  ~TLecteurBaseAnneePrecedenteSco() override;

  // Raises when there is no list of open bases, when the bytes are no
  // school base file, or when its reading or its writing reports errors;
  // AFlux is then left as it was.
  void LireBase(TMemoryStream& AFlux, TDateTime& ADateDebut, TDateTime& ADateFin) override;

 private:
  IPtr<IInstanciateurBase> FInstanciateur;
  IPtr<IInfosAnneeScolaire> FInfosAnnee;
};

}  // namespace tessaron
