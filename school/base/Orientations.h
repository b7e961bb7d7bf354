// The orientation reference data delivered beside the program
// ("Orientations.xml"): its typed reading (one interface per element, each
// over a node of the XML document) and the import that gives a new school
// base the levels, orientations, specialities, options and natures it lacks.
//
// <ORIENTATIONS VERSION> holds NIVEAU (Libelle), which hold ORIENTATION
// (Libelle, Cycle, Nature), which hold SPECIALITE (Libelle), which hold
// OPTION (Libelle, Libelle2, Libelle3). Items come in document order; an
// absent attribute reads empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/noyau/Chaine.h"
#include "foundation/objets/ObjetInterfacable.h"

namespace tessaron {

class TBaseXiSco;

struct IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION : public virtual IInterface {
  TS_INTERFACE(IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION,
               "{8E5351C0-09B3-4F4F-92AE-C956CC6EC115}");
  virtual UString GetLibelle() = 0;
  virtual void SetLibelle(const UString& AValeur) = 0;
  virtual UString GetLibelle2() = 0;
  virtual void SetLibelle2(const UString& AValeur) = 0;
  virtual UString GetLibelle3() = 0;
  virtual void SetLibelle3(const UString& AValeur) = 0;
};

// The collections: Get_Item raises ERangeError outside 0 .. Count - 1;
// Insert at Count or beyond appends.
struct IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE : public virtual IInterface {
  TS_INTERFACE(IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE,
               "{604DEA72-561B-424A-A247-3F1027979925}");
  virtual UString GetLibelle() = 0;
  virtual void SetLibelle(const UString& AValeur) = 0;
  virtual int32_t GetCount() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> Get_Item(int32_t AIndice) = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> Add() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE_OPTION> Insert(int32_t AIndice) = 0;
};

struct IXMLORIENTATIONS_NIVEAU_ORIENTATION : public virtual IInterface {
  TS_INTERFACE(IXMLORIENTATIONS_NIVEAU_ORIENTATION, "{ECA2163C-B653-44C7-86AD-D91497ACFC0D}");
  virtual UString GetLibelle() = 0;
  virtual void SetLibelle(const UString& AValeur) = 0;
  virtual UString GetCycle() = 0;
  virtual void SetCycle(const UString& AValeur) = 0;
  virtual UString GetNature() = 0;
  virtual void SetNature(const UString& AValeur) = 0;
  virtual int32_t GetCount() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> Get_Item(int32_t AIndice) = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> Add() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION_SPECIALITE> Insert(int32_t AIndice) = 0;
};

struct IXMLORIENTATIONS_NIVEAU : public virtual IInterface {
  TS_INTERFACE(IXMLORIENTATIONS_NIVEAU, "{081B0901-624F-4189-BC22-945909C42A68}");
  virtual UString GetLibelle() = 0;
  virtual void SetLibelle(const UString& AValeur) = 0;
  virtual int32_t GetCount() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> Get_Item(int32_t AIndice) = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> Add() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU_ORIENTATION> Insert(int32_t AIndice) = 0;
};

struct IXMLORIENTATIONS : public virtual IInterface {
  TS_INTERFACE(IXMLORIENTATIONS, "{85CAF61D-7AE5-414F-A05B-CDD5AFC606A7}");
  virtual UString GetVERSION() = 0;
  virtual void SetVERSION(const UString& AValeur) = 0;
  virtual int32_t GetCount() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU> Get_Item(int32_t AIndice) = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU> Add() = 0;
  virtual IPtr<IXMLORIENTATIONS_NIVEAU> Insert(int32_t AIndice) = 0;
  // The document's text (UTF-8, with its declaration).
  virtual std::string EnregistrerTexte() = 0;
};

// The largest file read.
inline constexpr size_t KTailleMaximaleOrientations = 8u << 20;

// The document bound from its content. Raises EConvertError for content
// above the size (refused before parsing), EXMLDocError for content that is
// not well-formed or whose root is not ORIENTATIONS. A document type
// declaration is skipped: no entity is defined from it, nothing is fetched.
IPtr<IXMLORIENTATIONS> LireORIENTATIONS(std::string_view AOctets);
// The same from a file; EStreamError when it cannot be opened or read.
IPtr<IXMLORIENTATIONS> ChargerORIENTATIONS(const UString& AFichier);
// An empty document (its root only).
IPtr<IXMLORIENTATIONS> NouveauORIENTATIONS();

// "Orientations.xml" of the program's folder, unless a test pointed the
// import elsewhere (empty: the program's folder).
UString FichierOrientations();
UString& FichierOrientationsEssai();

// The import into ABase of the file FichierOrientations(): levels by label,
// orientations by label (created with the file's cycle: "C" short, "L"
// long, any case; else undetermined), specialities by (orientation, label),
// options by their three parts and their link to the speciality, natures by
// label, and one orientation-level relation per ORIENTATION element. No file
// imports nothing: its absence is journalled as information, once per base
// read or creation (TLotArticlesInitiaux). The first failure (a file that does not read, a service
// that refuses) stops the import; what was created stays, and the failure is journalled with the
// file's name and the element reached. Never raises.
void ImporterOrientations(TBaseXiSco* ABase);
// The same over a document already read; AFichier names it in the journal.
void ImporterOrientations(TBaseXiSco* ABase, IXMLORIENTATIONS& ADocument, const UString& AFichier);

}  // namespace tessaron
