// The one interface through which every exported table is written, in dBASE
// or XML form, and the interfaces of its fields: fields first, then
// Commencer, then NouvelArticle / EcrireArticle per record, then Terminer,
// which hands the finished flow over.
#pragma once

#include <cstdint>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"
#include "school/exchange/FluxImportExport.h"

namespace tessaron {

struct IChampExportDate : public virtual IInterface {
  TS_INTERFACE(IChampExportDate, "{38F8A3BE-78E7-41D0-902D-3C98E669851E}");
  // "yyyymmdd" / "yyyymmddhhnnsszzz"; a value not above 0 writes nothing.
  virtual void AffecterDate(double ADate) = 0;
  virtual void AffecterDateHeure(double ADate) = 0;
};

struct IChampExportBool : public virtual IInterface {
  TS_INTERFACE(IChampExportBool, "{102EEA57-6CD0-4BA2-B39E-DC92C80B5B42}");
  virtual void AffecterValeur(bool AValeur) = 0;
};

struct IChampExportChaine : public virtual IInterface {
  TS_INTERFACE(IChampExportChaine, "{F2990D44-2A47-4E07-8709-D8E2CC02BEC5}");
  // AAvecCodePage: code page 850 in dBASE (ignored in XML).
  virtual void AffecterValeur(const UString& AValeur, bool AAvecCodePage) = 0;
};

struct IChampExportNum : public virtual IInterface {
  TS_INTERFACE(IChampExportNum, "{39A4D217-723A-4C65-85F3-FE216078ECF0}");
  virtual void AffecterValeur(double AValeur) = 0;
};

struct IExportTable : public virtual IInterface {
  TS_INTERFACE(IExportTable, "{92AFCB3D-1D22-4AF8-BC57-28A2F1BB63EF}");
  virtual IPtr<IChampExportDate> AjouterChampDate(const UString& ANomChamp, uint8_t ALongueur,
                                                  const UString& ADescription) = 0;
  virtual IPtr<IChampExportBool> AjouterChampBooleen(const UString& ANomChamp, uint8_t ALongueur,
                                                     const UString& ADescription) = 0;
  virtual IPtr<IChampExportChaine> AjouterChampChaine(const UString& ANomChamp, uint8_t ALongueur,
                                                      const UString& ADescription) = 0;
  virtual IPtr<IChampExportNum> AjouterChampNumerique(const UString& ANomChamp, uint8_t ALongueur,
                                                      const UString& ADescription,
                                                      uint8_t ADecimales) = 0;
  virtual void Commencer() = 0;
  virtual void NouvelArticle() = 0;
  virtual void EcrireArticle() = 0;
  // The finished flow; the writer lets go of it.
  virtual void Terminer(IPtr<IFluxImportExport>& AFlux) = 0;
};

}  // namespace tessaron
