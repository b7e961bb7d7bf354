// The monitoring report: how the data server is doing (version, private
// memory, base loaded and in service, connected clients, stream transfers
// and exclusive-mode locks waiting for more than a quarter of an hour), and
// the statistics report (date, version). Both are written as XML elements
// into a node the caller gives; nothing is kept between two calls.
//
// The server registers one TInfosSurveillanceServeurDonneesSco under
// IInfosSurveillanceServeur at start; the SOAP monitoring operations fetch it
// there. Any failure escapes to the caller, the elements already appended
// staying. Main thread only.
#pragma once

#include "foundation/noyau/Chaine.h"
#include "foundation/noyau/TypesNumeriques.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TNoeudXML;

struct IInfosSurveillanceServeur : public virtual IInterface {
  TS_INTERFACE(IInfosSurveillanceServeur, "{E9586EF9-4EA6-4EDA-9EFF-C394016AFF3F}");
  virtual void AjouterInformations(const TNoeudXML& ANoeud) = 0;
  virtual void AjouterStatistiques(const TNoeudXML& ANoeud) = 0;
};

// The report registered in the service locator; nil when none.
IPtr<IInfosSurveillanceServeur> ExtensionInfosSurveillanceServeur();

// "dd/mm/yyyy hh:nn:ss" of a local date-time.
UString TexteDateSurveillance(TDateTime ADate);
// The local date-time of the wall clock in use.
TDateTime MaintenantSurveillance();
// Transfers and locks created strictly before this are old: 15 minutes
// before AMaintenant.
TDateTime SeuilAnciensSurveillance(TDateTime AMaintenant);

class TInfosSurveillanceServeurDonnees : public TObjetInterfacable,
                                         public virtual IInfosSurveillanceServeur {
 public:
  TS_CLASSE(TInfosSurveillanceServeurDonnees, TObjetInterfacable)
  TS_INTERFACES(IInfosSurveillanceServeur)
  TInfosSurveillanceServeurDonnees() : TObjetInterfacable(true) {}

  // Raises the accessor's error when the exclusive-mode state or the stream
  // transfer manager is not registered.
  void AjouterInformations(const TNoeudXML& ANoeud) override { DoAjouterInformations(ANoeud); }
  void AjouterStatistiques(const TNoeudXML& ANoeud) override { DoAjouterStatistiques(ANoeud); }

 protected:
  virtual void DoAjouterInformations(const TNoeudXML& ANoeud);
  virtual void DoAjouterStatistiques(const TNoeudXML& ANoeud);
};

}  // namespace tessaron
