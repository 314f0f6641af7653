// What each layer throws for a broken invariant. A failed request is not thrown: it travels as an error event.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace plexo::foundation {

class BaseException : public std::runtime_error {
public:
    explicit BaseException(const std::string& message, std::exception_ptr inner = nullptr)
        : std::runtime_error(message), _inner(std::move(inner)) {}

    /// The exception that caused this one, if any.
    const std::exception_ptr& InnerException() const { return _inner; }

private:
    std::exception_ptr _inner;
};

struct AssetBundleException : BaseException {
    using BaseException::BaseException;
};

struct FiniteStateMachineException : BaseException {
    using BaseException::BaseException;
};

struct NullFieldException : BaseException {
    /// Follows a name and a blank.
    static constexpr char kNullFieldMessage[] = "field is null";

    using BaseException::BaseException;
};

// The data layer.

struct DataLayerException : BaseException {
    using BaseException::BaseException;
};

struct LocalFileServiceException : DataLayerException {
    using DataLayerException::DataLayerException;
};

struct LocalStorageException : DataLayerException {
    using DataLayerException::DataLayerException;
};

enum class RemoteFileExceptionType { InvalidCrc, FileCantBeDeleted, UnzipError, SaveFileExeption, DownloadExeption };

class RemoteFileException : public DataLayerException {
public:
    RemoteFileException(const std::string& message, RemoteFileExceptionType type, std::exception_ptr inner = nullptr)
        : DataLayerException(message, std::move(inner)), _type(type) {}

    RemoteFileExceptionType ExceptionType() const { return _type; }

private:
    RemoteFileExceptionType _type;
};

/// Outside the family: catching BaseException lets it pass.
struct RestServiceException : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The domain layer.

struct DomainLayerException : BaseException {
    using BaseException::BaseException;
};

struct MapperException : DomainLayerException {
    static constexpr char kDtoIsNull[] = "DTO is null";

    using DomainLayerException::DomainLayerException;
};

struct DtoToVoMapperException : MapperException {
    using MapperException::MapperException;
};

// The presentation layer.

struct PresentationLayerException : BaseException {
    using BaseException::BaseException;
};

/// A popup's payload is missing or of another type.
struct DynamicGameObjectExeption : PresentationLayerException {
    using PresentationLayerException::PresentationLayerException;
};

struct ManagerException : PresentationLayerException {
    using PresentationLayerException::PresentationLayerException;
};

struct TextManagerException : ManagerException {
    using ManagerException::ManagerException;
};

struct PopupManagerExeption : PresentationLayerException {
    using PresentationLayerException::PresentationLayerException;
};

struct SlotsException : PresentationLayerException {
    using PresentationLayerException::PresentationLayerException;
};

struct UserZoneException : PresentationLayerException {
    using PresentationLayerException::PresentationLayerException;
};

struct ViewModelDataException : PresentationLayerException {
    using PresentationLayerException::PresentationLayerException;
};

}  // namespace plexo::foundation
