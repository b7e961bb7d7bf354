// The reader and writer of modification-command streams: serialises one
// command into the bytes that travel to the clients (and are appended to the
// base file), and applies every command of such bytes to the stored datum
// it names. It writes and reads through the current layout of a formatter
// registry, over a work stream of its own that is emptied after each call;
// the stored data are found by name through the serialisation context.
//
// Created by the stored base when it has a formatter registry; one thread.
#pragma once

#include <memory>
#include <vector>

#include "database/CommandeModification.h"
#include "database/ListeNetFormatterClass.h"

namespace tessaron {

class TBinaryFormatter;

class TLectureEcritureCommandesModifications {
 public:
  // AListeNetFormatterClass gives the layout (its current class); the
  // context is given to that layout's formatter.
  TLectureEcritureCommandesModifications(IPtr<IListeNetFormatterClass> AListeNetFormatterClass,
                                         IPtr<IContexteSerialisation> AContexteSerialisation);
  ~TLectureEcritureCommandesModifications();
  TLectureEcritureCommandesModifications(const TLectureEcritureCommandesModifications&) = delete;
  TLectureEcritureCommandesModifications& operator=(const TLectureEcritureCommandesModifications&) =
      delete;

  // The command's bytes as the layout writes it, and its actions. An error
  // that the layout reports is raised.
  void SerialiserCommande(TCommandeModification* ACommande,
                          TypeCommandeSerialisee& ACommandeSerialisee);
  // Reads every command of AFluxCommandes in order and has its target
  // execute it. The first command that cannot be read raises, and the
  // commands after it are not applied.
  void LireCommandes(const std::vector<uint8_t>& AFluxCommandes);

  TNetFormatter* GetNetFormatter() const { return FNetFormatter.get(); }

 private:
  // Raises EInvalidOperation when the registry had no current layout.
  void VerifierFormatter() const;

  IPtr<IListeNetFormatterClass> FListeNetFormatterClass;
  std::unique_ptr<TMemoryStream> FStreamTravail;
  IPtr<TBinaryFormatter> FFormatter;
  TNetFormatterPossede FNetFormatter;
  IPtr<IContexteSerialisation> FContexteSerialisation;
};

}  // namespace tessaron
