// The base-file container of the school base: the container of every base
// file whose parameters section holds the school's parameter blocks, taken
// from the registered datum "PARAMBASE" (TNetDonneeParametresBaseSco), in
// their order.
//
// Reading the section first refuses a file written by a later version than
// the program's (EExceptionAbandonLectureVersionUlterieure, with the maker's
// web site), before any block is read; a block's tag or canary error goes on
// as it is, and any other failure inside the blocks becomes
// EExceptionLectureFichier "Erreur lors de la lecture des paramètres de la
// base: <message>". Once the blocks are read, the container's subscribers
// get TNotifFinLireParametres. The records that the blocks create keep their
// Idents through the data sections that follow.
#pragma once

#include "database/FichierNetBase.h"
#include "foundation/noyau/ChainesRessources.h"
#include "foundation/services/InvocateurMultiple.h"

namespace tessaron {

class TBaseXiSco;
class TNetDonneeParametresBaseSco;

// Announced on the container's multicast manager once the parameter blocks
// of a school base are read, with that base.
using TNotifFinLireParametres = TPtrMethode<TBaseXiSco*>;

TS_RESOURCESTRING(RS_ErreurLectureParametresBase,
                  u"Erreur lors de la lecture des paramètres de la base");

class TNetFichierParametresNebrix : public TFichierNetBase {
 public:
  TS_CLASSE(TNetFichierParametresNebrix, TFichierNetBase)
  // As the plain container; the school base's files are ".kiv".
  explicit TNetFichierParametresNebrix(INetBaseFichier* ANetBase,
                                       TBinaryFormatterClass AClasseFormatter = {},
                                       UString AExtension = u".kiv")
      : TFichierNetBase(ANetBase, AClasseFormatter, std::move(AExtension)) {}

  void LireParametresBase(TNetFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  // Every block, each unconditionally, in the order of the section.
  void EcrireParametresBase(TNetFormatter* AFormatter, IPtr<IErreur>& AErreur) override;
  // The blocks in the order of the section; those read from version 24 on
  // only when the base's version is above the one-number version 24. The
  // others keep what the school base holds.
  virtual void LireBlocsParametres(TNetFormatter* AFormatter);

 protected:
  // The data sections. The older parameter blocks create records (time
  // labels, sequences, recesses, signatures) before them, and a section's
  // header sets its table's Ident counter to the file's: a table's counter
  // is raised back to what it was before the sections, so that no Ident is
  // given twice.
  void LireDonnees(TArrayOfString* ANomsLus, IProgression* AProgression,
                   IPtr<IErreur>& AErreur) override;

 private:
  TNetDonneeParametresBaseSco* Donnee() const;
  // Raises the abandon when the file's version is later than the program's
  // (first three numbers, zeros added to a shorter one); nothing while the
  // program's version is unknown.
  void RefuserVersionUlterieure();
  void NotifierFinLireParametres();
};

}  // namespace tessaron
