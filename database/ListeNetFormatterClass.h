// TListeNetFormatterClass: the registry of the layouts of a kind of base. It
// tells which layout is written (the current formatter class) and recognises
// the layout of a file by its first two bytes and its extension, trying the
// declared classes in order (the current layout first, then the older ones
// whose signature test could also accept the file). It also reads the
// version and product of a file without reading the base.
#pragma once

#include <cstdint>
#include <vector>

#include "database/NetFormatter.h"

namespace tessaron {

struct IListeNetFormatterClass : public virtual IInterface {
  TS_INTERFACE(IListeNetFormatterClass, "{2010B855-F1C3-4C45-8AEF-4FFC27F847D0}");
  // The layout that is written.
  virtual TNetFormatterClass GetFormatterCourant() = 0;
  // The layout of the open file of a container (extension of its file name);
  // null when no class accepts it or no file is open.
  virtual TNetFormatterClass ChercherFormatter(IFichierNetBase* AFichierNetBase) = 0;
  // The layout of the stream of AFormatter: its first two bytes (0 for a
  // stream of fewer than 2 bytes) offered with AExtension to each class in
  // order; null when none accepts. The stream position is kept.
  virtual TNetFormatterClass ChercherFormatterDeFlux(IFormatter* AFormatter,
                                                     const UString& AExtension) = 0;
  // Version, product and layout of a file: 1 when read; -3 when the file
  // does not exist, -2 when it cannot be opened or read (in use by another
  // process), -1 when no layout accepts it, or the layout's own answer.
  virtual int32_t LireVersionFichier(const UString& ANomFichier, TNetFormatterClass& AClasse,
                                     TypeProduitCorvalis& AProduit, TypeVersion& AVersion) = 0;
  // The same over a stream: -1 when no layout accepts it, else the answer of
  // the layout's LireVersion (its exceptions go on to the caller). The
  // stream position is kept.
  virtual int32_t LireVersionFlux(IFormatter* AFormatter, const UString& AExtension,
                                  TypeProduitCorvalis& AProduit, TypeVersion& AVersion,
                                  TNetFormatterClass& AClasse) = 0;
};

// Freed on last release. Each kind of base derives its registry and fills
// both fields in DeclarerFormatters, which runs once the object is built.
class TListeNetFormatterClass : public TObjetInterfacable, public virtual IListeNetFormatterClass {
 public:
  TS_CLASSE(TListeNetFormatterClass, TObjetInterfacable)
  TS_INTERFACES(IListeNetFormatterClass)
  TListeNetFormatterClass() : TObjetInterfacable(true) {}

  TNetFormatterClass GetFormatterCourant() override { return FFormatterCourant; }
  TNetFormatterClass ChercherFormatter(IFichierNetBase* AFichierNetBase) override;
  TNetFormatterClass ChercherFormatterDeFlux(IFormatter* AFormatter,
                                             const UString& AExtension) override;
  int32_t LireVersionFichier(const UString& ANomFichier, TNetFormatterClass& AClasse,
                             TypeProduitCorvalis& AProduit, TypeVersion& AVersion) override;
  int32_t LireVersionFlux(IFormatter* AFormatter, const UString& AExtension,
                          TypeProduitCorvalis& AProduit, TypeVersion& AVersion,
                          TNetFormatterClass& AClasse) override;

  void AfterConstruction() override;

 protected:
  // Fills FFormatterCourant and FFormatters.
  virtual void DeclarerFormatters() = 0;

  TNetFormatterClass FFormatterCourant = nullptr;
  // The classes in the order in which they are tried.
  std::vector<TNetFormatterClass> FFormatters;
};

}  // namespace tessaron
