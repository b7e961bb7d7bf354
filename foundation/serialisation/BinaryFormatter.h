// The binary formatter: the form of everything that crosses a process boundary
// or is stored (TCP orders, pipe messages, the base file). Values are written
// untagged, little-endian, without padding; the reader reads exactly what the
// writer wrote, in the same order.
//
// TBinaryFormatterWithSize precedes every raw value with its 32-bit length and
// writes every element as a length-prefixed block, so that a reader can check
// and skip what it does not expect. TFluxSerialisable is a byte stream that
// travels as an object.
//
// Every count read from a stream (strings, streams, dynamic arrays, sized
// blocks) is checked against the bytes that remain and against the frame limit
// before anything is allocated: a count that cannot be satisfied is a read
// error ("Erreur de lecture du flux"), never a huge allocation.
//
// Over a memory stream, TBinaryFormatter reads and writes the stream's bytes
// in place (TMemoryStream::Reserver / Consommer): no call through the stream
// per value, and the stream's position is exact after every call, so callers
// may go on with the stream itself at any point.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "foundation/serialisation/Serialisation.h"

namespace tessaron {

// Largest frame of the system (209,715,200 bytes): no count read from a stream
// may exceed it.
inline constexpr int64_t KTailleMaxTrame = 209715200;

struct IBinaryFormatter : public virtual IFormatter {
  TS_INTERFACE(IBinaryFormatter, "{8108BB82-8C3D-43F2-9B13-B5E18CE1B96A}");
  virtual int32_t EcrireBuffer(const void* AAdresse, int32_t ACompte) = 0;
  virtual int32_t LireBuffer(void* AAdresse, int32_t ACompte) = 0;
  // The 32-bit size of ASource, then its whole content from its beginning.
  virtual int32_t EcrireFlux(TStream* ASource) = 0;
  // A 32-bit count, then that many bytes copied into ACible at its position.
  virtual int32_t LireFlux(TStream* ACible) = 0;
};

class TBinaryFormatter : public TCustomFormateur, public virtual IBinaryFormatter {
 public:
  TS_CLASSE(TBinaryFormatter, TCustomFormateur)
  TS_INTERFACES(IBinaryFormatter)
  TBinaryFormatter(TypeEncodage AEncodage, bool APossedeFlux, TStream* AFlux);

  // Raw bytes to and from GetFlux(); a short transfer raises in strict mode,
  // else returns -1.
  int32_t EcrireBrut(const void* AAdresse, int32_t ACompte);
  int32_t LireBrut(void* AAdresse, int32_t ACompte);
  int32_t EcrireFlux(TStream* ASource) override;
  int32_t LireFlux(TStream* ACible) override;

  // For the writes of one record: room for about ACompte bytes at the end
  // of the memory stream written in place, taken in one growth, so that the
  // values written there do not grow the stream one by one. When it goes,
  // the stream ends at the last byte written. Nothing else may use the
  // stream meanwhile. Does nothing over another stream, or away from the
  // end of the stream.
  class TMargeEcriture {
   public:
    // The step by which Prolonger grows the stream unless told.
    static constexpr int64_t KPas = int64_t(64) << 10;
    TMargeEcriture(TBinaryFormatter* AFormateur, int64_t ACompte, int64_t APas = KPas);
    ~TMargeEcriture();
    // Room again for about ACompte bytes past the position, the stream grown
    // by the step at least once fewer are left: a margin held over the
    // records of a whole table grows the stream once in many records. Does
    // nothing where the margin does nothing, or before its start.
    void Prolonger(int64_t ACompte);
    TMargeEcriture(const TMargeEcriture&) = delete;
    TMargeEcriture& operator=(const TMargeEcriture&) = delete;

   private:
    TMemoryStream* FMemoire = nullptr;
    size_t FTaille = 0;
    int64_t FPas;
  };

  // Whether the stream is a memory stream written in place: every value then
  // takes the same bytes as through any other TBinaryFormatter of the same
  // encoding (a subclass that wraps values cuts this access).
  bool EcritEnPlace() const { return FMemoire != nullptr; }
  // Written in place: the bytes from the position to the stream's end
  // (ARestant of them), where a writer may put values as this formatter
  // would before it moves past them (AvancerEnPlace). Nothing else may
  // write meanwhile.
  uint8_t* PlaceEnPlace(int64_t& ARestant) {
    ARestant = FMemoire->Restant();
    return FMemoire->Memory() + FMemoire->GetPosition();
  }
  // The position moved past ACompte bytes put in place (at most ARestant).
  void AvancerEnPlace(int64_t ACompte) { FMemoire->Reserver(ACompte); }
  // Whether texts are written in UTF-8 (EcrireUtf8EnPlace).
  bool EcritUtf8() const { return FEncodage == ENC_UTF8; }
  // ATexte as EcrireString writes it in UTF-8, at ACible, which has room
  // for its count and 3 bytes a character: the bytes written.
  static int32_t EcrireUtf8EnPlace(const UString& ATexte, uint8_t* ACible);

  int32_t EcrireBuffer(const void* AAdresse, int32_t ACompte) override {
    return EcrireOctets(AAdresse, ACompte);
  }
  int32_t LireBuffer(void* AAdresse, int32_t ACompte) override {
    return LireOctets(AAdresse, ACompte);
  }

  int32_t EcrireOctets(const void* AAdresse, int32_t ACompte) override {
    return EcrireBrut(AAdresse, ACompte);
  }
  int32_t LireOctets(void* AAdresse, int32_t ACompte) override {
    return LireBrut(AAdresse, ACompte);
  }

  int32_t EcrireBooleen(bool AValeur) override;
  int32_t LireBooleen(bool& AValeur) override;
  int32_t EcrireCaractere(char16_t AValeur) override;
  int32_t LireCaractere(char16_t& AValeur) override;
  int32_t EcrireShortInt(int8_t AValeur) override;
  int32_t LireShortInt(int8_t& AValeur) override;
  int32_t EcrireSmallInt(int16_t AValeur) override;
  int32_t LireSmallInt(int16_t& AValeur) override;
  // The scalars and texts of record fields are final, the scalars inline:
  // a caller that holds a TBinaryFormatter calls them without dispatch.
  int32_t EcrireLongInt(int32_t AValeur) final { return EcrireEnLigne(AValeur); }
  int32_t LireLongInt(int32_t& AValeur) final { return LireEnLigne(AValeur); }
  int32_t EcrireInt64(int64_t AValeur) final { return EcrireEnLigne(AValeur); }
  int32_t LireInt64(int64_t& AValeur) final { return LireEnLigne(AValeur); }
  int32_t EcrireByte(uint8_t AValeur) override;
  int32_t LireByte(uint8_t& AValeur) override;
  int32_t EcrireWord(uint16_t AValeur) override;
  int32_t LireWord(uint16_t& AValeur) override;
  int32_t EcrireLongWord(uint32_t AValeur) final { return EcrireEnLigne(AValeur); }
  int32_t LireLongWord(uint32_t& AValeur) final { return LireEnLigne(AValeur); }
  int32_t EcrireSingle(float AValeur) override;
  int32_t LireSingle(float& AValeur) override;
  int32_t EcrireDouble(double AValeur) final { return EcrireEnLigne(AValeur); }
  int32_t LireDouble(double& AValeur) final { return LireEnLigne(AValeur); }
  int32_t EcrireExtended(Extended AValeur) override;
  int32_t LireExtended(Extended& AValeur) override;
  int32_t EcrireDateHeure(TDateTime AValeur) override;
  int32_t LireDateHeure(TDateTime& AValeur) override;
  int32_t EcrireString(const UString& AValeur) final;
  int32_t LireString(UString& AValeur) final;
  int32_t EcrireGuid(const TGUID& AValeur) final;
  int32_t LireGuid(TGUID& AValeur) final;
  int32_t EcrireValeur(const void* AAdresse, const TInfoType* AType) override;
  int32_t LireValeur(void* AAdresse, const TInfoType* AType) override;

  // Element markers write and read nothing.
  int32_t DebutElementEcriture(const UString&) override { return 0; }
  int32_t DebutElementLecture(const UString&) override { return 0; }
  int32_t FinElementEcriture() override { return 0; }
  int32_t FinElementLecture() override { return 0; }

 protected:
  // Checks a count read from the stream before it is used: it must be at
  // least 0 and at most what the stream still holds (and the frame limit),
  // ATailleElement bytes per item. False (strict mode: EReadError) when not.
  bool CompteLuPlausible(int64_t ACompte, int64_t ATailleElement);
  // A failed read in non-strict mode: -1. Raises EReadError in strict mode.
  int32_t EchecLecture();
  int32_t EchecEcriture();
  // For a subclass that wraps raw values (EcrireOctets / LireOctets) or
  // changes GetFlux(): every transfer then goes through them.
  void CouperAccesDirect() { FMemoire = nullptr; }

 private:
  // The bytes of one scalar: in place in the memory stream, else through
  // EcrireOctets / LireOctets.
  int32_t EcrireScalaire(const void* AOctets, int32_t ACompte);
  int32_t LireScalaire(void* AOctets, int32_t ACompte);
  // A scalar's little-endian bytes: inline in a memory stream on a
  // little-endian machine, else out of line (EcrireScalaireLent).
  template <class T>
  int32_t EcrireEnLigne(T AValeur) {
    if constexpr (std::endian::native == std::endian::little) {
      if (FMemoire) {
        std::memcpy(FMemoire->Reserver(sizeof(T)), &AValeur, sizeof(T));
        return sizeof(T);
      }
    }
    return EcrireScalaireLent(AValeur);
  }
  template <class T>
  int32_t LireEnLigne(T& AValeur) {
    if constexpr (std::endian::native == std::endian::little) {
      if (FMemoire) {
        if (const uint8_t* p = FMemoire->Consommer(sizeof(T))) {
          std::memcpy(&AValeur, p, sizeof(T));
          return sizeof(T);
        }
      }
    }
    return LireScalaireLent(AValeur);
  }
  template <class T>
  int32_t EcrireScalaireLent(T AValeur);
  template <class T>
  int32_t LireScalaireLent(T& AValeur);
  // A dynamic array whose elements are stored as their own bytes, copied as
  // one block; false when it must go element by element.
  bool EcrireTableauEnBloc(const void* AAdresse, const TInfoType* AType, int32_t& ATotal);
  bool LireTableauEnBloc(void* AAdresse, const TInfoType* AType, int32_t ANombre, int32_t& ATotal);

  std::string FTampon;  // encoded text, reused between strings
  // The stream when it is a memory stream read and written in place.
  TMemoryStream* FMemoire = nullptr;
};

// Wraps every raw value and every element in a 32-bit length.
class TBinaryFormatterWithSize : public TBinaryFormatter {
 public:
  TS_CLASSE(TBinaryFormatterWithSize, TBinaryFormatter)
  TBinaryFormatterWithSize(TypeEncodage AEncodage, bool APossedeFlux, TStream* AFlux);

  TStream* GetFlux() override;
  int32_t TailleEnTeteBloc() override { return 4; }
  int32_t EcrireOctets(const void* AAdresse, int32_t ACompte) override;
  int32_t LireOctets(void* AAdresse, int32_t ACompte) override;
  int32_t DebutElementEcriture(const UString& ANom) override;
  int32_t DebutElementLecture(const UString& ANom) override;
  int32_t FinElementEcriture() override;
  int32_t FinElementLecture() override;
  int32_t Profondeur() const { return FProfondeur; }

 private:
  TMemoryStream* Tampon(int32_t ANiveau);
  std::vector<std::unique_ptr<TMemoryStream>> FTampons;  // one per level, kept for reuse
  int32_t FProfondeur = 0;
};

// A TBinaryFormatterWithSize handed to reference counting.
IPtr<IFormatter> CreerFormateurBinaireAvecTaille(TypeEncodage AEncodage, TStream* AFlux,
                                                 bool APossedeFlux);

// A byte stream that travels as an object through a binary formatter: its
// whole content, then its position.
class TFluxSerialisable : public TMemoryStream,
                          public TObjetSansComptage,
                          public virtual IFSTout,
                          public virtual IAvecMetaInfoClasse {
 public:
  using Parent = TObjetSansComptage;
  static const TClasse& ClasseStatique();
  virtual const TClasse& Classe() const { return ClasseStatique(); }
  TS_INTERFACES(IFSTout, IAvecMetaInfoClasse)
 public:
  TFluxSerialisable() = default;
  ~TFluxSerialisable() override = default;

  void Serialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  void Deserialiser(IFormatter* AFormatter, TCustomFormatSerialisation* AFormat) override;
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse();
  static void DeclarerInstanciateursClasse(const TClasse& AClasse, IInterface* AMetaInfo);
};

// Creates TFluxSerialisable objects through the class's constructor.
class TInstanciateurFluxSerialisable : public TCustomInstanciateur {
 public:
  TS_CLASSE(TInstanciateurFluxSerialisable, TCustomInstanciateur)
  using TCustomInstanciateur::TCustomInstanciateur;
  IInterface* Instancier() override;
};

}  // namespace tessaron
